/*
 * Checks the registry's hsearch-like rules: a duplicate keeps its first value, values change
 * through the returned pointer, and the capacity refuses new keys but not present ones.
 */
#include "name_registry.h"

#include <gtest/gtest.h>

#include "residue_codes.h"

namespace {

TEST(NameRegistry, EnterOfAnExistingKeyReturnsTheEntryUnchanged) {
  NameRegistry reg;
  registry_create(reg, 4);
  int* first = registry_enter(reg, "ALA HA H", 3);
  ASSERT_NE(first, nullptr);
  int* again = registry_enter(reg, "ALA HA H", 9);
  EXPECT_EQ(again, first);
  EXPECT_EQ(*again, 3);
}

TEST(NameRegistry, FindGivesNothingForAnAbsentKeyAndValuesChangeThroughTheEntry) {
  NameRegistry reg;
  registry_create(reg, 4);
  EXPECT_EQ(registry_find(reg, "GLY"), nullptr);
  *registry_enter(reg, "GLY", -2) = 5;
  ASSERT_NE(registry_find(reg, "GLY"), nullptr);
  EXPECT_EQ(*registry_find(reg, "GLY"), 5);
}

TEST(NameRegistry, CapacityIsFixed) {
  NameRegistry reg;
  registry_create(reg, 2);
  EXPECT_NE(registry_enter(reg, "a", 0), nullptr);
  EXPECT_NE(registry_enter(reg, "b", 1), nullptr);
  // Two entries fill a capacity of 2, so a third new key gets null.
  EXPECT_EQ(registry_enter(reg, "c", 2), nullptr);
  EXPECT_NE(registry_enter(reg, "a", 7), nullptr);  // present keys are still found
}

TEST(NameRegistry, ResidueCodesEnterWithTheProgramsValue) {
  NameRegistry reg;
  registry_create(reg, 40);
  ASSERT_TRUE(registry_enter_aa3(reg, Aa3Value::position));
  // ASP at 2 and VAL at 19 are their positions in the AA3 table order.
  EXPECT_EQ(*registry_find(reg, "ASP"), 2);
  EXPECT_EQ(*registry_find(reg, "VAL"), 19);
  // registry_create empties the table, so the second fill starts fresh.
  registry_create(reg, 40);
  ASSERT_TRUE(registry_enter_aa3(reg, Aa3Value::no_class_yet));
  EXPECT_EQ(*registry_find(reg, "ASP"), -2);
  // Nineteen slots cannot take twenty codes, so the twentieth enter fails and the call returns
  // false.
  registry_create(reg, 19);
  EXPECT_FALSE(registry_enter_aa3(reg, Aa3Value::position));
}

TEST(ResidueCodes, TablesAgreeAndOrderPutsAspBeforeAsn) {
  ASSERT_EQ(std::string(AA1).size(), 20u);
  EXPECT_EQ(aa3_index("ASP"), 2);
  EXPECT_EQ(aa3_index("ASN"), 3);
  EXPECT_EQ(aa3_index("GLU"), 5);
  EXPECT_EQ(aa3_index("GLN"), 6);
  EXPECT_EQ(AA1[aa3_index("TRP")], 'W');
  EXPECT_EQ(aa3_index("ala"), -1);
  EXPECT_EQ(aa3_index("ALAX"), -1);
}

}  // namespace

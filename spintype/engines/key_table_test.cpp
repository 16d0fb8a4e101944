// Tuples of class atoms get one number each, in the order they are first met, whatever their
// hashes do.
#include "engines/key_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(KeyTable, EqualTuplesShareANumberAndNewOnesCountUp) {
  KeyTable t;
  reset_key_table(t, 3);
  const int a[3] = {4, 0, 7}, b[3] = {0, 4, 7}, c[3] = {4, 0, 7};
  EXPECT_EQ(key_number(t, a, key_hash(a, 3)), 0);
  EXPECT_EQ(key_number(t, b, key_hash(b, 3)), 1);  // the same atoms on other rows
  EXPECT_EQ(key_number(t, c, key_hash(c, 3)), 0);
  EXPECT_EQ(t.count, 2);
  EXPECT_EQ(std::vector<int>(key_atoms(t, 1), key_atoms(t, 1) + 3), std::vector<int>({0, 4, 7}));
  // A hash continued type by type is the hash of the whole tuple.
  EXPECT_EQ(key_hash_continue(key_hash(a, 1), a + 1, 2), key_hash(a, 3));
}

TEST(KeyTable, TuplesWithTheSameHashAreToldApart) {
  KeyTable t;
  reset_key_table(t, 2);
  const std::uint64_t hash = 12345;
  for (int i = 0; i < 50; ++i) {
    const int tuple[2] = {i, i + 1};
    EXPECT_EQ(key_number(t, tuple, hash), i);
  }
  for (int i = 49; i >= 0; --i) {
    const int tuple[2] = {i, i + 1};
    EXPECT_EQ(key_number(t, tuple, hash), i);
  }
}

TEST(KeyTable, NumbersSurviveTheTableGrowing) {
  KeyTable t;
  reset_key_table(t, 2);
  const int tuples = 5000;  // the table starts with 1024 slots
  for (int i = 0; i < tuples; ++i) {
    const int tuple[2] = {i % 97, i / 97};
    ASSERT_EQ(key_number(t, tuple, key_hash(tuple, 2)), i);
  }
  for (int i = 0; i < tuples; ++i) {
    const int tuple[2] = {i % 97, i / 97};
    ASSERT_EQ(key_number(t, tuple, key_hash(tuple, 2)), i);
  }
  EXPECT_EQ(t.count, tuples);
  reset_key_table(t, 2);
  EXPECT_EQ(t.count, 0);
}

TEST(KeyTable, TheEmptyTupleIsOneTuple) {
  // A spin system without shifts has one term, of no rows.
  KeyTable t;
  reset_key_table(t, 0);
  EXPECT_EQ(key_number(t, nullptr, key_hash_start), 0);
  EXPECT_EQ(key_number(t, nullptr, key_hash_start), 0);
  EXPECT_EQ(t.count, 1);
}

}  // namespace

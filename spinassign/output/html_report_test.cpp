#include "output/html_report.h"

#include <string>

#include <gtest/gtest.h>

#include "testing/test_protein.h"

namespace {

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HtmlReport, EscapesEveryMarkupCharacter) {
  const struct {
    const char* text;
    const char* escaped;
  } cases[] = {
      {"", ""},
      {"@12", "@12"},
      {"<b>&\"'", "&lt;b&gt;&amp;&quot;&#39;"},
      {"&amp;", "&amp;amp;"},
      {"Lys\xc3\xa9", "Lys\xc3\xa9"},  // UTF-8 passes as it is (the page is UTF-8)
  };
  for (const auto& c : cases) EXPECT_EQ(html_escape(c.text), c.escaped) << c.text;
}

// ALA GLY PRO SER ALA: @1 confident on ALA 1, @2 tentative on GLY 2 (its CA-1 matches @1's
// CA), PRO 3 holds none, SER 4 left empty, ALA 5 fixed by the input, and a spin system whose
// name carries markup left unassigned.
struct SmallProtein {
  NefInput input;
  std::vector<SpinOutcome> outcomes;
  ReportContext context;
};

SmallProtein small_protein() {
  SmallProtein p;
  p.input.sequence = test_sequence({"ALA", "GLY", "PRO", "SER", "ALA"});
  p.input.spins.resize(4);
  p.input.spins[0] = {"@1", {{"H", 8.2}, {"N", 123.0}, {"CA", 52.1}, {"CB", 19.0}}, {}, -1, -1};
  p.input.spins[1] = {"@2", {{"H", 8.4}, {"N", 109.0}, {"CA", 45.0}}, {{"CA", 52.0}}, -1, -1};
  p.input.spins[2] = {"<x>", {{"H", 7.9}, {"N", 118.25}}, {{"CB", 63.0}}, -1, -1};
  p.input.spins[3] = {"5", {{"CA", 52.5}}, {}, -1, 4};
  p.outcomes = {
      {0, 0.98, {{1, 0.02}}}, {1, 0.5, {{3, 0.3}, {-1, 0.2}}}, {-1, 0.0, {{3, 0.1}}}, {4, 1.0, {}}};
  p.context = {"a&b.nef", {{"statistics (-sf)", "<stats>"}}, 0.2};
  return p;
}

TEST(HtmlReport, SmallProteinPage) {
  const SmallProtein p = small_protein();
  const std::string page = html_report(p.input, p.outcomes, p.context);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
  EXPECT_EQ(count(page, "<div"), count(page, "</div>"));
  EXPECT_EQ(count(page, "<table"), count(page, "</table>"));
  EXPECT_NE(page.find("<title>Assignment of a&amp;b.nef</title>"), std::string::npos);
  EXPECT_NE(page.find("4 spin systems: 1 fixed, 1 confident, 1 tentative, 1 unassigned. "
                      "5 residues: 3 with a spin system, 1 empty that could take one."),
            std::string::npos);
  // One cell per residue, each with its status; one row of the sequence view.
  EXPECT_EQ(count(page, "<div class=\"res st-"), 5);
  for (const char* status : {"fixed", "confident", "tentative", "empty", "none"})
    EXPECT_EQ(count(page, std::string("<div class=\"res st-") + status + "\""), 1) << status;
  EXPECT_EQ(count(page, "<div class=\"row\">"), 1);
  // GLY 2's CA-1 (52.0) against @1's CA (52.1): a match; ALA 1 starts the chain.
  EXPECT_EQ(count(page, "class=\"link lk-match\" title=\"link match: CA -0.10 ppm\""), 1);
  EXPECT_EQ(count(page, "class=\"link lk-start\""), 1);
  // The alternatives, the unassigned spin system with its shifts, the settings, all escaped.
  EXPECT_NE(page.find("4 (0.30), left out (0.20)"), std::string::npos);
  EXPECT_NE(page.find("<td class=\"mono\">&lt;x&gt;</td><td>H&nbsp;7.900 N&nbsp;118.25</td>"
                      "<td>CB&nbsp;63.00</td><td>4 (0.10)</td>"),
            std::string::npos);
  EXPECT_NE(page.find("<th>statistics (-sf)</th><td class=\"mono\">&lt;stats&gt;</td>"),
            std::string::npos);
  EXPECT_EQ(page.find("<x>"), std::string::npos);
  EXPECT_EQ(page.find("<stats>"), std::string::npos);
}

TEST(HtmlReport, NeedsNothingFromElsewhere) {
  const SmallProtein p = small_protein();
  const std::string page = html_report(p.input, p.outcomes, p.context);
  for (const char* reference : {"http:", "https:", "src=", "<link", "@import", "url(", "<script"})
    EXPECT_EQ(page.find(reference), std::string::npos) << reference;
}

TEST(HtmlReport, RowsOfTwentyAndOneBlockPerChain) {
  NefInput input;
  input.sequence = test_sequence(std::vector<std::string>(25, "ALA"), "A");
  add_chain(input.sequence, test_sequence({"GLY", "SER"}, "B"));
  const std::string page = html_report(input, {}, {"in.nef", {}, 0.2});
  EXPECT_EQ(count(page, "<h3>Chain "), 2);
  EXPECT_EQ(count(page, "<div class=\"row\">"), 3);  // 20 + 5 of A, 2 of B
  EXPECT_EQ(count(page, "<div class=\"res st-empty\""), 27);
}

}  // namespace

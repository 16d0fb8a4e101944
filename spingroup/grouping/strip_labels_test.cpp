#include "grouping/strip_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double none = no_intensity;

// The labels as a string: "CA CA-1 ." (noise ".").
std::string labels_text(const StripLabelling& labelling) {
  std::string text;
  for (CarbonLabel label : labelling.labels) {
    if (!text.empty()) text += ' ';
    text += label == CarbonLabel::noise ? "." : carbon_atom_name(label);
    if (is_previous(label)) text += "-1";
  }
  return text;
}

StripContext context_of(std::vector<Experiment> experiments, std::vector<int> signs) {
  StripContext context;
  context.experiments = std::move(experiments);
  context.signs = std::move(signs);
  return context;
}

}  // namespace

TEST(LabelStrip, TheHnCoCaPeakMarksTheHncaPeakItMatchesAsPrevious) {
  const StripContext context = context_of({Experiment::hnca, Experiment::hncoca}, {0, 0});
  // Without heights the HNCA alone cannot tell; the HN(CO)CA peak at 56.25 can.
  EXPECT_EQ(labels_text(label_strip({{0, 52.9, none}, {0, 56.2, none}, {1, 56.25, none}}, context)),
            "CA CA-1 CA-1");
  EXPECT_EQ(labels_text(label_strip({{0, 52.9, none}, {0, 56.2, none}, {1, 52.85, none}}, context)),
            "CA-1 CA CA-1");
}

TEST(LabelStrip, OwnIsTheStrongerWhereOnlyTheHncaIsGiven) {
  const StripContext context = context_of({Experiment::hnca}, {0});
  EXPECT_EQ(labels_text(label_strip({{0, 52.9, 40.0}, {0, 56.2, 100.0}}, context)), "CA-1 CA");
  EXPECT_EQ(labels_text(label_strip({{0, 52.9, 100.0}, {0, 56.2, 40.0}}, context)), "CA CA-1");
}

TEST(LabelStrip, TheHncacbSignTellsCaFromCb) {
  // A lone peak at 63.5 ppm: a Ser CB or a Thr, Val or Ile CA; only its sign tells.
  const StripContext usual = context_of({Experiment::hncacb}, {1});
  EXPECT_EQ(labels_text(label_strip({{0, 63.5, -100.0}}, usual)), "CB");
  EXPECT_EQ(labels_text(label_strip({{0, 63.5, 100.0}}, usual)), "CA");
  // A list whose signs are the other way round.
  const StripContext inverted = context_of({Experiment::hncacb}, {-1});
  EXPECT_EQ(labels_text(label_strip({{0, 63.5, -100.0}}, inverted)), "CA");
  // With the usual signs, CA and CB of a Ser.
  EXPECT_EQ(labels_text(label_strip({{0, 63.7, -80.0}, {0, 58.4, 100.0}}, usual)), "CB CA");
}

TEST(LabelStrip, GlycineWithoutCbAndAnArtefactLeftAsNoise) {
  const StripContext context = context_of({Experiment::hncacb, Experiment::cbcaconh}, {1, 0});
  // Own: a glycine (CA 45.4, no CB); i-1: CA 56.2, CB 30.1; an artefact at 47.9 in the HNCACB,
  // weaker than any real peak and seen in no other spectrum.
  const StripLabelling labelling = label_strip({{0, 45.4, 100.0},
                                                {0, 56.2, 50.0},
                                                {0, 30.1, -40.0},
                                                {0, 47.9, 30.0},
                                                {1, 56.15, 60.0},
                                                {1, 30.2, 60.0}},
                                               context);
  EXPECT_EQ(labels_text(labelling), "CA CA-1 CB-1 . CA-1 CB-1");
}

TEST(LabelStrip, CarbonylsFromHncoAndHnCaCo) {
  const StripContext context = context_of({Experiment::hnco, Experiment::hncaco}, {0, 0});
  EXPECT_EQ(
      labels_text(label_strip({{0, 176.4, none}, {1, 177.9, none}, {1, 176.45, none}}, context)),
      "C-1 C C-1");
}

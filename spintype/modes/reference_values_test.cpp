/*
 * Checks that the four probability modes reproduce fixed reference likelihoods exactly. The test
 * reads the class statistics and atom list of the classify-all-modes end-to-end case, then the
 * records from that case's stdin file. It runs fill_probas once per mode on the same data and
 * compares every record's likelihood for every class against the expected table. The table is
 * indexed by mode, record and class, so its shape and order must match the data and the modes
 * array.
 */
#include <gtest/gtest.h>

#include <string>

#include "input/class_input.h"
#include "input/spin_reader.h"
#include "modes/classify.h"
#include "testing/test_support.h"

namespace {

// Every likelihood of the classify-all-modes end-to-end case, bit for bit, as computed by the
// separate Python implementation tests/e2e/spintype/reference.py (--values). The report only
// shows two decimals of the shares; these pin down the summation order and the place where
// every product is formed. Records in stream order (GLU skipped), classes ALA ARG ASP ASN CYS.
const double expected[4][8][5] = {
    {
        // -cfpi
        {0x0.0p+0, 0x1.461bdcffad9fcp-48, 0x1.49ef49eb1a2fep-7, 0x1.b80f2235e04d8p-10,
         0x1.2d9e8bee571ebp-15},
        {0x0.0p+0, 0x1.30adae4c520edp-8, 0x1.e2f69f3f11d30p-55, 0x1.259b42e310702p-40,
         0x1.2bf0e950d0e18p-23},
        {0x1.467bce27f87bdp-9, 0x1.c485d73783b92p-45, 0x1.869801165311dp-162,
         0x1.6aa796b0a62c4p-121, 0x1.efcf98327fa75p-30},
        {0x1.c36fe0ea2f798p-16, 0x1.3c04a0838fed1p-17, 0x1.b37967c633d49p-17, 0x1.57bf883adab44p-17,
         0x1.763162f90774dp-18},
        {0x1.0ca080b2bdd80p-166, 0x1.f8e0c2581d26ep-165, 0x1.75a5eaa3d80b4p-291,
         0x1.d65bfb29b7014p-203, 0x1.20d7f652aeac3p-123},
        {0x1.80cca5a37ba20p-22, 0x1.c6a72786eb624p-25, 0x1.9c3d506499e8fp-25, 0x1.6066ec22c003cp-25,
         0x1.0a477f2941cfbp-24},
        {0x0.0p+0, 0x1.a02af27c586dep-48, 0x1.1e056d6981bf8p-9, 0x1.30675e70570a3p-8,
         0x1.332471fab8c2ep-15},
        {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0},
    },
    {
        // -cfpd
        {0x0.0p+0, 0x1.9c380e986fab2p-46, 0x1.7af473e0fa70ep-7, 0x1.05989e699a34fp-9,
         0x1.06eada1a8bd41p-15},
        {0x0.0p+0, 0x1.53ee1e7b49e6ap-8, 0x1.3248e9cf88814p-56, 0x1.0242edab7fe88p-36,
         0x1.16ea99a1eb48cp-21},
        {0x1.638ae60f2227cp-9, 0x1.79d5a900bca6bp-42, 0x1.df8aceb61c579p-169,
         0x1.e966255b4a5ebp-120, 0x1.9f8b51d351599p-31},
        {0x1.b3a17307df493p-16, 0x1.3e273795d0040p-17, 0x1.bd1140d1be34dp-17, 0x1.6104b8cb482c7p-17,
         0x1.800f29ab415d7p-18},
        {0x1.7d67c41ee83d4p-184, 0x1.de2051837d193p-131, 0x1.7a9806d50a651p-228,
         0x1.60f64c88ea62cp-160, 0x1.41a4b04de5426p-99},
        {0x1.80cca5a37ba20p-22, 0x1.c6a72786eb624p-25, 0x1.9c3d506499e8fp-25, 0x1.6066ec22c003cp-25,
         0x1.0a477f2941cfbp-24},
        {0x0.0p+0, 0x1.f641a3cd58438p-45, 0x1.9fd8e5b19c20bp-9, 0x1.650dfe5db65ecp-8,
         0x1.b9fcc766aab84p-16},
        {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0},
    },
    {
        // -cspi
        {0x0.0p+0, 0x0.0p+0, 0x1.49ef49eb1a300p-7, 0x1.b80f2235e0345p-10, 0x1.2d9e8b783635ep-15},
        {0x0.0p+0, 0x1.30adae4c520edp-8, 0x0.0p+0, 0x1.259b42e310702p-40, 0x1.2bf0e229ce11cp-23},
        {0x1.467bce27f87bep-9, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x1.efcf91f8dc87ep-30},
        {0x1.c36fe0ea2f799p-16, 0x1.3c04a0838fed1p-17, 0x1.b37967c6308bfp-17, 0x1.57bf865d5c5d2p-17,
         0x1.763162f9068ddp-18},
        {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0},
        {0x1.80cca5a37ba20p-22, 0x1.c6a72786eb624p-25, 0x1.9c3d506499e8fp-25, 0x1.6066ec22c003cp-25,
         0x1.0a477f2941cfbp-24},
        {0x0.0p+0, 0x1.a02af27c586e0p-48, 0x1.1e056d6981bf7p-9, 0x1.30675e7056eb4p-8,
         0x1.332471eaa6c77p-15},
        {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0},
    },
    {
        // -cspd
        {0x0.0p+0, 0x0.0p+0, 0x1.7af473e0fa70cp-7, 0x1.05989e699a2a5p-9, 0x1.06eada1a4346fp-15},
        {0x0.0p+0, 0x1.53ee1e7b49e6ap-8, 0x0.0p+0, 0x1.0242edab7fe88p-36, 0x1.16ea99941a46bp-21},
        {0x1.638ae60f2227cp-9, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x1.9f8b4e5dd4ef9p-31},
        {0x1.b3a17307df493p-16, 0x1.3e273795d0040p-17, 0x1.bd1140d1bc4d5p-17, 0x1.6104b6ed6aee4p-17,
         0x1.800f29ab3eeb3p-18},
        {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0},
        {0x1.80cca5a37ba20p-22, 0x1.c6a72786eb624p-25, 0x1.9c3d506499e8fp-25, 0x1.6066ec22c003cp-25,
         0x1.0a477f2941cfbp-24},
        {0x0.0p+0, 0x1.f641a3cd58418p-45, 0x1.9fd8e5b19c208p-9, 0x1.650dfe5db6295p-8,
         0x1.b9fcc766a1db7p-16},
        {0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0, 0x0.0p+0},
    },
};

TEST(ReferenceValues, EveryEngineMatchesTheReferenceBitForBit) {
  // The inputs live in the source tree's end-to-end case, so the test needs no shared data and is
  // never skipped.
  const std::string dir =
      std::string(TEST_SOURCE_DIR) + "/../tests/e2e/spintype/classify-all-modes/";
  // The strings stay alive for the whole test because params keeps raw pointers into them through
  // data(), and read_class_input reads through those pointers.
  std::string atoms = dir + "in/atoms.in", stats = dir + "in/stats.out";
  ClassifierParams params;
  params.input_atoms_fname = atoms.data();
  params.shifttally_fname = stats.data();
  ClassifierData data;
  read_class_input(params, data);
  testing::internal::CaptureStderr();  // the GLU record's warning
  read_input_values(data, read_file(dir + "stdin"));
  // This ends the capture. The warning text is dropped unchecked, so a change in its wording does
  // not fail this test.
  testing::internal::GetCapturedStderr();
  // These asserts stop the test before the loops below index past the 8 records and 5 classes that
  // expected holds.
  ASSERT_EQ(data.spin_count, 8);
  ASSERT_EQ(data.class_count, 5);
  // The order must match expected's first index (-cfpi, -cfpd, -cspi, -cspd); swapping two entries
  // would compare each mode against another mode's values.
  const Mode modes[4] = {Mode::full_indep, Mode::full_dep, Mode::select_indep, Mode::select_dep};
  for (int m = 0; m < 4; ++m) {
    // Each mode fills the same data's likelihoods, and they are checked right after its call,
    // before the next mode runs.
    fill_probas(data, modes[m]);
    // EXPECT_EQ compares the doubles exactly, with no tolerance, so any change in summation order
    // or in where a product is formed shows here. The message counts records from 1.
    for (int s = 0; s < 8; ++s)
      for (int c = 0; c < 5; ++c)
        EXPECT_EQ(data.vdata[s].proba[c], expected[m][s][c])
            << "mode " << m << " record " << s + 1 << " class " << c;
  }
}

}  // namespace

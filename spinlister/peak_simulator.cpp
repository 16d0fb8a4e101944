#include "peak_simulator.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "messages.h"
#include "nef_names.h"
#include "random_stream.h"
#include "spin_simulator.h"

namespace {

constexpr double no_shift = std::numeric_limits<double>::quiet_NaN();

// Where extra peaks fall (ppm): the amide region of an HSQC, and the carbon windows of the
// experiments that see CA and CB or the carbonyl.
constexpr double noise_h_low = 6.0, noise_h_high = 10.5;
constexpr double noise_n_low = 100.0, noise_n_high = 135.0;
constexpr double aliphatic_low = 15.0, aliphatic_high = 70.0;
constexpr double carbonyl_low = 170.0, carbonyl_high = 180.0;

// Heights are written as a spectrometer's integers: relative heights times this.
constexpr double height_scale = 1e6;

// The spread (sd of the natural log) of a strip's strongest peak's height, and of every peak not
// measured against it (HSQC, side chains, artefacts): the real project's HNCACB CB against its
// CA spreads by 0.28, two peaks of 0.2 each.
constexpr double base_height_spread = 0.2;

// A peak before the errors: its true position per dimension, its relative signed height and
// where it came from.
struct Candidate {
  std::vector<double> position;
  double height;
  PeakOrigin origin;
  int amide = -1;  // the amide whose HSQC peak this is, or -1
  int strip = -1;  // the strip (an amide or side-chain NH) whose 1H and 15N it shares, or -1
  double spread = base_height_spread;  // of the natural log of its height, at the realistic level
};

double shift_of(const ListedResidue* residue, const std::string& atom) {
  if (residue == nullptr) return no_shift;
  for (const ListedShift& s : residue->shifts)
    if (s.atom == atom) return std::strtod(s.value.c_str(), nullptr);
  return no_shift;
}

// A peak an amide gives in an experiment: a carbon of its own residue or of the one before,
// and the height relative to the strongest peak of the strip (signed: CB is negative in the
// HNCACB; the preceding residue's peaks weaker than the own): the idealised one of the clean
// level, and the median and spread measured on a real project's strips (scripts/
// measure_strips.py, part d; the HN(CA)CO's i-1 carbonyl, not measured, as the HNCA's i-1 CA).
struct ExpectedPeak {
  bool previous;
  const char* atom;
  double height;    // idealised, relative to the strip's strongest peak
  double measured;  // median measured, relative to the same
  double spread;    // sd of the natural log of its height
};

std::vector<ExpectedPeak> expected_peaks(Experiment experiment) {
  constexpr double base = base_height_spread;
  switch (experiment) {
    case Experiment::hnca:
      return {{false, "CA", 1.0, 1.0, base}, {true, "CA", 0.5, 0.47, 0.45}};
    case Experiment::hncoca:
      return {{true, "CA", 1.0, 1.0, base}};
    case Experiment::hncacb:
      return {{false, "CA", 1.0, 1.0, base},
              {false, "CB", -0.6, -0.83, base},
              {true, "CA", 0.45, 0.41, 0.7},
              {true, "CB", -0.3, -0.32, 0.55}};
    case Experiment::cbcaconh:
      return {{true, "CA", 1.0, 1.0, base}, {true, "CB", 0.7, 0.94, 0.39}};
    case Experiment::hnco:
      return {{true, "C", 1.0, 1.0, base}};
    case Experiment::hncaco:
      return {{false, "C", 1.0, 1.0, base}, {true, "C", 0.45, 0.45, 0.45}};
    case Experiment::hsqc:
    case Experiment::unknown:
      break;
  }
  return {};
}

double missing_chance(const PeakErrorModel& model, bool previous, const std::string& atom) {
  if (atom == "CA") return previous ? model.missing_previous_ca : model.missing_own_ca;
  if (atom == "CB") return previous ? model.missing_previous_cb : model.missing_own_cb;
  return previous ? model.missing_previous_c : model.missing_own_c;
}

// The side-chain NH groups that give amide-like peaks: the nitrogen, its protons, and the
// carbons that experiments through a carbonyl see from them (Asn CG and Gln CD act as the
// carbonyl: HNCO sees them, HN(CO)CA the carbon next to them, CBCA(CO)NH two carbons back).
struct SideChainGroup {
  const char* residue;
  const char* nitrogen;
  std::vector<const char*> protons;
  const char* hnco;
  const char* hncoca;
  std::vector<const char*> cbcaconh;
  double height;  // in the HSQC, relative to a backbone amide
};

const std::vector<SideChainGroup>& side_chain_groups() {
  static const std::vector<SideChainGroup> groups = {
      {"ASN", "ND2", {"HD21", "HD22"}, "CG", "CB", {"CB", "CA"}, 0.6},
      {"GLN", "NE2", {"HE21", "HE22"}, "CD", "CG", {"CG", "CB"}, 0.6},
      {"ARG", "NE", {"HE"}, nullptr, nullptr, {}, 0.3},
      {"TRP", "NE1", {"HE1"}, nullptr, nullptr, {}, 0.8},
  };
  return groups;
}

std::vector<const char*> side_chain_carbons(const SideChainGroup& group, Experiment experiment) {
  if (experiment == Experiment::hnco && group.hnco != nullptr) return {group.hnco};
  if (experiment == Experiment::hncoca && group.hncoca != nullptr) return {group.hncoca};
  if (experiment == Experiment::cbcaconh) return group.cbcaconh;
  return {};
}

PeakAtom atom_of(const EntryChain& chain, const ListedResidue& residue, const std::string& atom) {
  return {chain.code, residue.number, residue.label, nef_name_of_star_atom(residue.label, atom)};
}

// The peaks of one experiment before errors: every amide's, then the side chains'; each peak
// of a triple-resonance spectrum names its strip (amides in sequence order, then each
// side-chain proton), strip_count of them (none in the HSQC, where strips are measured from).
std::vector<Candidate> true_peaks(int& strip_count, const EntryResidues& entry,
                                  const EntryChains& chains, const std::vector<SpinSource>& sources,
                                  Experiment experiment, const PeakErrorModel& model,
                                  RandomStream& stream) {
  std::vector<Candidate> peaks;
  const bool hsqc = experiment == Experiment::hsqc;
  int amide = -1;
  strip_count = 0;
  for (const SpinSource& source : sources) {
    const double h = shift_of(source.own, "H"), n = shift_of(source.own, "N");
    if (std::isnan(h) || std::isnan(n)) continue;
    ++amide;
    const PeakAtom atom_h = atom_of(*source.chain, *source.own, "H");
    const PeakAtom atom_n = atom_of(*source.chain, *source.own, "N");
    if (hsqc) {
      if (random_uniform(stream) >= model.missing_amide)
        peaks.push_back({{h, n}, 1.0, {PeakOriginKind::backbone, {atom_h, atom_n}}, amide});
      continue;
    }
    for (const ExpectedPeak& expected : expected_peaks(experiment)) {
      const ListedResidue* residue = expected.previous ? source.before : source.own;
      const double c = shift_of(residue, expected.atom);
      const bool missing =
          random_uniform(stream) < missing_chance(model, expected.previous, expected.atom);
      if (std::isnan(c) || missing) continue;
      peaks.push_back({{h, c, n},
                       model.measured_heights ? expected.measured : expected.height,
                       {PeakOriginKind::backbone,
                        {atom_h, atom_of(*source.chain, *residue, expected.atom), atom_n}},
                       -1,
                       amide,
                       expected.spread});
    }
  }
  strip_count = amide + 1;
  for (const EntryChain& chain : chains.chains)
    for (int index : chain.residue_at) {
      if (index < 0) continue;
      const ListedResidue& residue = entry.residues[static_cast<std::size_t>(index)];
      for (const SideChainGroup& group : side_chain_groups()) {
        if (residue.label != group.residue) continue;
        const double n = shift_of(&residue, group.nitrogen);
        const PeakAtom atom_n = atom_of(chain, residue, group.nitrogen);
        for (const char* proton : group.protons) {
          const int strip = strip_count++;
          const double h = shift_of(&residue, proton);
          const PeakAtom atom_h = atom_of(chain, residue, proton);
          if (hsqc) {
            const bool missing = random_uniform(stream) < model.missing_side_chain;
            if (!std::isnan(n) && !std::isnan(h) && !missing)
              peaks.push_back(
                  {{h, n}, group.height, {PeakOriginKind::side_chain, {atom_h, atom_n}}});
            continue;
          }
          for (const char* carbon : side_chain_carbons(group, experiment)) {
            const double c = shift_of(&residue, carbon);
            const bool missing = random_uniform(stream) < model.missing_side_chain;
            if (std::isnan(n) || std::isnan(h) || std::isnan(c) || missing) continue;
            peaks.push_back(
                {{h, c, n},
                 0.5 * group.height,
                 {PeakOriginKind::side_chain, {atom_h, atom_of(chain, residue, carbon), atom_n}},
                 -1,
                 strip});
          }
        }
      }
    }
  if (hsqc) strip_count = 0;
  return peaks;
}

double uniform_between(RandomStream& stream, double low, double high) {
  return low + (high - low) * random_uniform(stream);
}

double artefact_rate(const PeakErrorModel& model, Experiment experiment) {
  switch (experiment) {
    case Experiment::hsqc:
      return model.artefacts_hsqc;
    case Experiment::hncacb:
      return model.artefacts_hncacb;
    case Experiment::hnco:
    case Experiment::hncaco:
      return model.artefacts_hnco;
    default:
      return model.artefacts_other;
  }
}

// Adds the extra peaks: on the strip of a true peak (its amide, any carbon; in the HSQC, any
// nitrogen), weaker than it and of either sign, or anywhere, weak.
void add_extra_peaks(std::vector<Candidate>& peaks, Experiment experiment,
                     const PeakErrorModel& model, RandomStream& stream) {
  const std::size_t true_count = peaks.size();
  const std::size_t count = static_cast<std::size_t>(std::floor(
      artefact_rate(model, experiment) * static_cast<double>(true_count) + random_uniform(stream)));
  const bool hsqc = experiment == Experiment::hsqc;
  const bool carbonyl = experiment == Experiment::hnco || experiment == Experiment::hncaco;
  const double c_low = carbonyl ? carbonyl_low : aliphatic_low;
  const double c_high = carbonyl ? carbonyl_high : aliphatic_high;
  for (std::size_t k = 0; k < count; ++k) {
    const bool strip = random_uniform(stream) < model.strip_share && true_count > 0;
    const double sign = random_uniform(stream) < 0.5 ? -1.0 : 1.0;
    Candidate extra;
    if (strip) {
      const Candidate& base = peaks[random_below(stream, true_count)];
      extra.position = base.position;
      extra.strip = base.strip;
      extra.height = sign * uniform_between(stream, 0.05, 0.25) * std::fabs(base.height);
      extra.origin.kind = PeakOriginKind::artefact;
    } else {
      const double h = uniform_between(stream, noise_h_low, noise_h_high);
      const double n = uniform_between(stream, noise_n_low, noise_n_high);
      extra.position = hsqc ? std::vector<double>{h, n} : std::vector<double>{h, 0, n};
      extra.height = sign * uniform_between(stream, 0.05, 0.2);
      extra.origin.kind = PeakOriginKind::noise;
    }
    if (hsqc)
      extra.position[1] = uniform_between(stream, noise_n_low, noise_n_high);
    else
      extra.position[1] = uniform_between(stream, c_low, c_high);
    peaks.push_back(std::move(extra));
  }
}

double rounded(double ppm) { return std::nearbyint(ppm * 1000) / 1000; }

// Applies the spectrum's referencing offsets, where the spectrum puts each strip (one 1H and
// 15N shift for all its peaks, about the HSQC's; strip_count strips, drawn only when the model
// moves them), each peak's noise (positions to 0.001 ppm), and each height's spread (a
// log-normal factor; heights to whole numbers, their sign kept).
void add_errors(std::vector<Candidate>& peaks, const std::vector<Nucleus>& nuclei, int strip_count,
                const PeakErrorModel& model, RandomStream& stream) {
  std::vector<double> offset, noise;
  for (Nucleus nucleus : nuclei) {
    const double limit = nucleus == Nucleus::h   ? model.offset_h
                         : nucleus == Nucleus::c ? model.offset_c
                                                 : model.offset_n;
    offset.push_back(uniform_between(stream, -limit, limit));
    noise.push_back(nucleus == Nucleus::h   ? model.noise_h
                    : nucleus == Nucleus::c ? model.noise_c
                                            : model.noise_n);
  }
  std::vector<double> strip_h(static_cast<std::size_t>(strip_count), 0.0);
  std::vector<double> strip_n(strip_h.size(), 0.0);
  if (model.strip_h > 0 || model.strip_n > 0)
    for (std::size_t s = 0; s < strip_h.size(); ++s) {
      strip_h[s] = model.strip_h * random_normal(stream);
      strip_n[s] = model.strip_n * random_normal(stream);
    }
  for (Candidate& peak : peaks) {
    for (std::size_t d = 0; d < nuclei.size(); ++d) {
      double strip = 0;
      if (peak.strip >= 0 && nuclei[d] != Nucleus::c)
        strip = (nuclei[d] == Nucleus::h ? strip_h : strip_n)[static_cast<std::size_t>(peak.strip)];
      peak.position[d] =
          rounded(peak.position[d] + offset[d] + strip + noise[d] * random_normal(stream));
    }
    const double factor = std::exp(model.height_spread * peak.spread * random_normal(stream));
    peak.height = std::nearbyint(peak.height * factor * height_scale);
  }
}

PeakList peak_list_of(Experiment experiment, const std::vector<Nucleus>& nuclei) {
  PeakList list;
  list.name = std::string("nef_nmr_spectrum_") + experiment_short_name(experiment);
  list.experiment = experiment;
  list.experiment_type = experiment_ccpn_name(experiment);
  list.experiment_classification = experiment_ccpn_classification(experiment);
  for (Nucleus nucleus : nuclei) {
    PeakDimension dimension;
    dimension.nucleus = nucleus;
    dimension.axis_code = nucleus_isotope_code(nucleus);
    list.dimensions.push_back(dimension);
  }
  list.transfers = experiment_transfers(experiment, nuclei);
  return list;
}

const char* origin_name(PeakOriginKind kind) {
  switch (kind) {
    case PeakOriginKind::backbone:
      return "backbone";
    case PeakOriginKind::side_chain:
      return "side-chain";
    case PeakOriginKind::artefact:
      return "artefact";
    case PeakOriginKind::noise:
      break;
  }
  return "noise";
}

}  // namespace

PeakSimulation simulate_peak_lists(const EntryResidues& entry, const EntryChains& chains,
                                   const std::vector<Experiment>& experiments,
                                   const PeakErrorModel& model, std::uint64_t seed) {
  PeakSimulation simulation;
  NefDocument& document = simulation.document;
  document.data_name = data_name(entry.entry_id);
  document.program_name = "spinlister";
  document.program_version = spinlister_release;
  document.uuid = document.data_name + "-spinlister-peaks-seed-" + std::to_string(seed);
  document.shift_list_name = "simulated";
  add_sequence(chains, document);

  const std::vector<SpinSource> sources = spin_sources(entry, chains);
  for (const SpinSource& source : sources) {
    const double h = shift_of(source.own, "H"), n = shift_of(source.own, "N");
    if (std::isnan(h) || std::isnan(n)) continue;
    simulation.amides.push_back(
        {source.chain->code, source.own->number, source.own->label, h, n, "."});
  }

  // Draws, experiment after experiment: each true peak's chance of being missed (amides in
  // sequence order, then side chains), the extra peaks, the spectrum's offsets, its strips'
  // 1H and 15N, each peak's noise and height spread, and the shuffle (Fisher-Yates from the
  // last peak down).
  RandomStream stream = random_stream(seed);
  for (Experiment experiment : experiments) {
    const std::vector<Nucleus> nuclei =
        experiment == Experiment::hsqc ? std::vector<Nucleus>{Nucleus::h, Nucleus::n}
                                       : std::vector<Nucleus>{Nucleus::h, Nucleus::c, Nucleus::n};
    int strip_count = 0;
    std::vector<Candidate> peaks =
        true_peaks(strip_count, entry, chains, sources, experiment, model, stream);
    add_extra_peaks(peaks, experiment, model, stream);
    add_errors(peaks, nuclei, strip_count, model, stream);
    for (std::size_t i = peaks.size(); i > 1; --i)
      std::swap(peaks[i - 1], peaks[random_below(stream, i)]);

    PeakList list = peak_list_of(experiment, nuclei);
    std::vector<PeakOrigin> origins;
    for (Candidate& candidate : peaks) {
      Peak peak;
      peak.id = std::to_string(list.peaks.size() + 1);
      peak.position = candidate.position;
      peak.height = candidate.height;
      peak.assigned.resize(nuclei.size());
      if (candidate.amide >= 0)
        simulation.amides[static_cast<std::size_t>(candidate.amide)].hsqc_peak = peak.id;
      list.peaks.push_back(std::move(peak));
      origins.push_back(std::move(candidate.origin));
    }
    document.peak_lists.push_back(std::move(list));
    simulation.origins.push_back(std::move(origins));
  }
  return simulation;
}

std::string peak_truth_text(const PeakSimulation& simulation) {
  std::string text =
      "# peak\tlist\tpeak_id\torigin\tchain sequence_code residue_name atom, per dimension\n";
  const std::vector<PeakList>& lists = simulation.document.peak_lists;
  for (std::size_t l = 0; l < lists.size(); ++l)
    for (std::size_t p = 0; p < lists[l].peaks.size(); ++p) {
      const PeakOrigin& origin = simulation.origins[l][p];
      text.append("peak\t").append(experiment_short_name(lists[l].experiment)).append("\t");
      text.append(lists[l].peaks[p].id).append("\t").append(origin_name(origin.kind));
      for (const PeakAtom& atom : origin.atoms) {
        text.append("\t").append(atom.chain_code).append(" ").append(atom.sequence_code);
        text.append(" ").append(atom.residue_name).append(" ").append(atom.atom_name);
      }
      text += "\n";
    }
  text += "# amide\tchain\tsequence_code\tresidue_name\tH\tN\thsqc_peak_id\n";
  for (const SimulatedAmide& amide : simulation.amides) {
    text.append("amide\t").append(amide.chain).append("\t").append(amide.sequence_code);
    text.append("\t").append(amide.residue_name).append("\t").append(canonical_shift(amide.h));
    text.append("\t").append(canonical_shift(amide.n)).append("\t").append(amide.hsqc_peak);
    text += "\n";
  }
  return text;
}

PeakList sparky_order(const PeakList& list) {
  PeakList sparky = list;
  std::vector<std::size_t> order;  // source dimension of each Sparky column
  for (Nucleus nucleus : {Nucleus::n, Nucleus::c, Nucleus::h})
    for (std::size_t d = 0; d < list.dimensions.size(); ++d)
      if (list.dimensions[d].nucleus == nucleus) order.push_back(d);
  if (order.size() != list.dimensions.size()) return sparky;
  for (std::size_t k = 0; k < order.size(); ++k) sparky.dimensions[k] = list.dimensions[order[k]];
  for (std::size_t p = 0; p < list.peaks.size(); ++p)
    for (std::size_t k = 0; k < order.size(); ++k) {
      sparky.peaks[p].position[k] = list.peaks[p].position[order[k]];
      sparky.peaks[p].assigned[k] = list.peaks[p].assigned[order[k]];
    }
  sparky.transfers.clear();
  return sparky;
}

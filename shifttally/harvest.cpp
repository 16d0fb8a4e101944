#include "harvest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <set>
#include <utility>

#include "atom_list.h"
#include "atoms.h"
#include "command_line.h"
#include "diagnostics.h"
#include "guarded.h"
#include "harvest_star3.h"
#include "input_error.h"
#include "line_reader.h"
#include "messages.h"
#include "nmrstar3_shifts.h"
#include "output_file.h"
#include "progress.h"
#include "star_reader.h"

namespace {

// Characters per read of the entry list, terminator included.
constexpr std::size_t list_line_buffer = 100000;

// Harvests every chemical-shift loop of the 2.1 entry open in scratch.loops. A file that ends
// inside a loop, a text block or a quoted value was cut short, and its shifts may already
// count: the run ends.
void harvest_star21(TallyData& data, const TallyParams& params, HarvestScratch& scratch) {
  ShiftRow row{};
  while (star21_next_loop(scratch.loops)) {
    LoopState loop;
    Star21Step step;
    while ((step = star21_next_row(scratch.loops, row)) == Star21Step::row)
      take_shift_row(data, params, row, loop, scratch);
    if (step == Star21Step::unexpected_end && scratch.loops.pieces.read_error == 0)
      throw_input_error("%s", msg_unexpected_eof);
  }
  const char* cut = star21_cut_problem(scratch.loops);
  if (cut != nullptr && scratch.loops.pieces.read_error == 0)
    throw_input_error(msg_entry_cut, scratch.path.c_str(), cut);
}

// Removes the blanks around an entry-list line and its line break (a final carriage return of
// a list written with CRLF line ends among them).
std::string_view trimmed_name(const char* piece) {
  std::string_view name(piece);
  while (!name.empty() && is_scan_space(name.back())) name.remove_suffix(1);
  while (!name.empty() && is_scan_space(name.front())) name.remove_prefix(1);
  return name;
}

// The entry names of the list, read to its end: one per line, without the blanks around it;
// empty lines and lines starting with '#' give none. Throws InputError when the list cannot
// be read.
std::vector<std::string> read_entry_names(FILE* list) {
  std::vector<std::string> names;
  LineReader lines;
  line_reader_init(lines, list, list_line_buffer);
  while (const char* piece = read_piece(lines)) {
    const std::string_view name = trimmed_name(piece);
    if (!name.empty() && name[0] != '#') names.emplace_back(name);
  }
  if (std::ferror(list)) throw_input_error(msg_entry_list_unreadable, std::strerror(errno));
  return names;
}

// The identity of an open file (device and inode), which tells the same file under two names.
std::pair<dev_t, ino_t> file_identity(FILE* fp) {
  struct stat info;
  if (fstat(fileno(fp), &info) != 0) return {0, 0};
  return {info.st_dev, info.st_ino};
}

// The three characters of a residue code as one number, for a single comparison per code.
std::uint32_t pack_code(const char* code) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[2]));
}

// Where a code is looked for in code_slot: five bits of each letter, taken modulo 71, the
// smallest table size in which the 20 codes do not collide. The table stays in the first-level
// cache, which a table indexed by all fifteen bits did not while the entries stream through.
constexpr std::size_t code_slot_count = sizeof(DescIndex::code_slot);
constexpr std::size_t code_slot_of(const char* code) {
  return ((static_cast<std::size_t>(code[0]) & 31) << 10 |
          (static_cast<std::size_t>(code[1]) & 31) << 5 |
          (static_cast<std::size_t>(code[2]) & 31)) %
         code_slot_count;
}

constexpr bool code_slots_distinct() {
  for (int a = 0; a < aa_count; ++a)
    for (int b = a + 1; b < aa_count; ++b)
      if (code_slot_of(AA3[a]) == code_slot_of(AA3[b])) return false;
  return true;
}
static_assert(code_slots_distinct(), "two residue codes share a slot");

// Atom names of up to eight characters packed into one number (zero-padded). Names hold no NUL,
// so two names are equal exactly when their packed forms are.
constexpr std::size_t packed_name_max = 8;
static_assert(shifttally_atom_list_rules.token_max <= packed_name_max,
              "listed atom names must fit the packed form");
// Built in a register: a byte-wise copy into memory read back whole stalls the load.
std::uint64_t pack_name(std::string_view name) {
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < name.size(); ++i)
    packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[i])) << (8 * i);
  return packed;
}

// Tracks row for -ss (structure_track.h); a row of a residue that is not a standard amino acid
// is not tracked, so it is nobody's neighbour.
void track_row(StructureTrack& track, const DescIndex& index, const ShiftRow& row,
               LoopState& loop) {
  const int c = find_residue(index, row.label);
  if (c < 0) return;
  try {
    track_shift_row(track, loop.track, c, row.seq_code, row.atom, row.type[0], row.shift,
                    row.assembly);
  } catch (const std::bad_alloc&) {
    report_alloc_failure(
        DIAG_HERE, static_cast<long long>((track.residues.size() + 1) * sizeof(TrackedResidue)),
        "data->structure.residues");
  }
}

// Records that the new instance of AA3 position c was harvested from tracked residue residue.
void note_instance(StructureTrack& track, int c, int residue) {
  std::vector<int>& instances = track.instance_residue[c];
  try {
    instances.push_back(residue);
  } catch (const std::bad_alloc&) {
    report_alloc_failure(DIAG_HERE, static_cast<long long>((instances.size() + 1) * sizeof(int)),
                         "data->structure.instance_residue[c]");
  }
}

}  // namespace

void build_desc_index(const TallyData& data, DescIndex& index) {
  std::memset(index.code_slot, -1, sizeof index.code_slot);
  for (int c = 0; c < aa_count; ++c) {
    index.codes[c] = pack_code(AA3[c]);
    index.code_slot[code_slot_of(AA3[c])] = static_cast<std::int8_t>(c);
  }
  for (std::vector<IndexedAtom>& atoms : index.atoms) atoms.clear();
  for (int d = 0; d < data.desc_count; ++d) {
    const DescParts parts = split_description(data.atom_desc[d]);
    index.atoms[data.cs_res[d]].push_back(IndexedAtom{pack_name(parts.atom), parts.type, d});
  }
}

int find_residue(const DescIndex& index, std::string_view label) {
  if (label.size() != 3) return -1;
  const int c = index.code_slot[code_slot_of(label.data())];
  if (c < 0 || index.codes[c] != pack_code(label.data())) return -1;
  return c;
}

int find_description(const DescIndex& index, std::string_view label, std::string_view atom,
                     char type, bool group_names) {
  const int c = find_residue(index, label);
  if (c < 0) return -1;
  if (group_names) atom = atom.substr(0, 2);
  if (atom.size() > packed_name_max) return -1;  // longer than any listed name
  const std::uint64_t packed = pack_name(atom);
  for (const IndexedAtom& a : index.atoms[c])
    if (a.atom == packed && a.type == type) return a.desc;
  return -1;
}

void take_shift_row(TallyData& data, const TallyParams& params, const ShiftRow& row,
                    LoopState& loop, HarvestScratch& scratch) {
  if (!plausible_shift(row.shift)) {
    const std::string label(row.label), atom(row.atom), type(row.type);
    tally_say(params.verbosity, level_always, stderr, msg_strange_shift, scratch.path.c_str(),
              row.assign_id, row.seq_code, label.c_str(), atom.c_str(), type.c_str(),
              static_cast<double>(row.shift));
    return;
  }
  if (data.structure.on) track_row(data.structure, scratch.index, row, loop);
  const int d = find_description(scratch.index, row.label, row.atom, row.type[0], params.gan);
  if (d < 0) return;
  data.cs_mean[d] += row.shift;  // single-precision running sum, each partial sum rounded
  ++data.cs_count[d];
  const int c = data.cs_res[d];
  // A new residue instance starts with the first accepted row of a loop and whenever the
  // residue changes; a change of amino acid under the same sequence code counts as a change
  // too, so a shift is never filed under another residue's instance. In a complex (3.x) each
  // molecule numbers its residues afresh: a change of molecule is a change of residue.
  if (!loop.current || row.seq_code != loop.seq_code || c != loop.residue ||
      row.assembly != loop.assembly) {
    ++data.res_count[c];
    loop.current = true;
    loop.seq_code = row.seq_code;
    loop.residue = c;
    loop.assembly = row.assembly;
    if (data.structure.on) note_instance(data.structure, c, loop.track.current);
  }
  const int k = data.res_count[c] - 1;
  std::vector<InstanceShift>& stored = data.cs_val[d];
  // A second row for the same instance (HB2 and HB3 under -gan) replaces the stored value.
  if (!stored.empty() && stored.back().instance == k) {
    stored.back().value = row.shift;
    return;
  }
  try {
    stored.push_back(InstanceShift{k, row.shift});
  } catch (const std::bad_alloc&) {
    report_alloc_failure(DIAG_HERE,
                         static_cast<long long>((stored.size() + 1) * sizeof(InstanceShift)),
                         "(data->cs_val)[d]");
  }
}

EntryOutcome harvest_entry(TallyData& data, const TallyParams& params, FILE* fp,
                           HarvestScratch& scratch) {
  star21_loops_start(scratch.loops, fp);
  // The first tag comes within the first lines of every entry, so the first block settles it.
  const std::string_view first_block = entry_pieces_peek(scratch.loops.pieces);
  EntryOutcome outcome = EntryOutcome::harvested;
  if (!is_star_text(first_block) && scratch.loops.pieces.read_error == 0) {
    outcome = EntryOutcome::not_an_entry;
  } else if (is_nmrstar3_text(first_block)) {
    const std::string_view text = entry_pieces_whole(scratch.loops.pieces, scratch.text);
    if (scratch.loops.pieces.read_error == 0 && !harvest_star3_text(data, params, text, scratch))
      outcome = EntryOutcome::skipped;
  } else {
    harvest_star21(data, params, scratch);
  }
  const int error = scratch.loops.pieces.read_error;
  if (error != 0)
    throw_input_error(msg_file_unreadable, scratch.path.c_str(), std::strerror(error));
  return outcome;
}

void prepare_harvest(TallyData& data, HarvestScratch& scratch) {
  const std::size_t n = static_cast<std::size_t>(data.desc_count);
  GUARDED_RESIZE(data.cs_val, n, "(data->cs_val)");
  GUARDED_RESIZE(data.cs_count, n, "data->cs_count");
  GUARDED_RESIZE(data.res_count, static_cast<std::size_t>(aa_count), "data->res_count");
  GUARDED_RESIZE(data.cs_mean, n, "data->cs_mean");
  GUARDED_RESIZE(scratch.loops.pieces.buf, entry_buffer_size, "scratch.loops.pieces.buf");
  build_desc_index(data, scratch.index);
}

int get_data(TallyData& data, const TallyParams& params, FILE* list) {
  HarvestScratch scratch;
  prepare_harvest(data, scratch);
  std::set<std::pair<dev_t, ino_t>> seen;  // the files read so far
  // The outputs that exist already: an entry that is one of them would be replaced by it.
  std::vector<std::pair<std::pair<dev_t, ino_t>, std::string>> outputs;
  for (const std::string& output : output_files(params)) {
    struct stat info {};
    if (stat(output.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      outputs.push_back({{info.st_dev, info.st_ino}, output});
  }
  int entries_read = 0;
  // The list is read whole first: the progress line counts the entries read of those listed.
  const std::vector<std::string> names = read_entry_names(list);
  HarvestProgress progress;
  progress_start(progress, static_cast<long>(names.size()), stderr, isatty(STDERR_FILENO) == 1);
  for (const std::string& name : names) {
    scratch.path.assign(params.BMRB_dir);
    scratch.path += '/';
    scratch.path += name;
    FILE* fp = std::fopen(scratch.path.c_str(), "r");
    // Reading a directory fails on every read although opening it succeeds; such a name is
    // reported like a file that cannot be opened.
    struct stat info {};
    const bool known = fp != nullptr && fstat(fileno(fp), &info) == 0;
    if (known && S_ISDIR(info.st_mode)) {
      GUARDED_CLOSE(fp, "fp");
      fp = nullptr;
    }
    if (fp == nullptr) {
      tally_say(params.verbosity, level_always, stderr, msg_unable_to_open_entry,
                scratch.path.c_str());
      progress_entry_done(progress, 0.0);
      continue;
    }
    for (const auto& [identity, output] : outputs)
      if (identity == file_identity(fp))
        tally_fail(params.verbosity, level_always, msg_output_is_input, output.c_str(),
                   scratch.path.c_str());
    if (!seen.insert(file_identity(fp)).second) {
      tally_say(params.verbosity, level_warnings, stderr, msg_entry_repeated, scratch.path.c_str());
      GUARDED_CLOSE(fp, "fp");
      progress_entry_done(progress, 0.0);
      continue;
    }
    // The reader fetches large blocks itself; the stream's own buffer would only add a copy.
    std::setvbuf(fp, nullptr, _IONBF, 0);
    const EntryOutcome outcome = harvest_entry(data, params, fp, scratch);
    if (outcome == EntryOutcome::not_an_entry)
      tally_say(params.verbosity, level_always, stderr, msg_not_an_entry, scratch.path.c_str());
    if (outcome == EntryOutcome::harvested) ++entries_read;
    GUARDED_CLOSE(fp, "fp");
    progress_entry_done(progress, known ? static_cast<double>(info.st_size) : 0.0);
  }
  progress_finish(progress);
  return entries_read;
}

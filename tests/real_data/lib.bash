# Sourced by the real-data tests: which shared entries they compare, where an entry's files
# lie, and the skip when the shared entries are absent. Named .bash so that CMake, which
# registers every real_data/*.sh as a test, leaves it out. The path functions read $bmrb.

# Entries whose NMR-STAR 2.1 and 3.x files are both the BMRB's own rendering of one entry.
bmrb_ids=(4974 5844 15000 15381 15456 16368 16570 16806 17008 18569)
# Entries whose 2.1 files are RefDB's re-referenced copies (.str.corr): their shift values carry
# reference offsets, so they cannot agree value for value with the BMRB's 3.x files.
refdb_ids=(2575 4115 15283)

# need_bmrb DIR: ends the test as skipped (status 77) when DIR, the shared entries, is absent.
need_bmrb() {
  [ -d "$1" ] || { echo "SKIP: shared BMRB entries absent ($1)"; exit 77; }
}

# entry21 ID, entry3 ID: the path of entry ID's NMR-STAR 2.1 or 3.x file under $bmrb.
entry21() { echo "$bmrb/nmrstar2/bmr$1.str"; }
entry3() { echo "$bmrb/nmrstar3/bmr${1}_3.str"; }

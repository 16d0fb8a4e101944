// The probability modes: for every spin system and every class, the likelihood of one engine,
// with the skip rule (a class with fewer atoms of some type than the spin system has shifts of
// that type gets 0 without an engine call), followed by that mode's report. Requested modes
// always run in the order -cfpi, -cfpd, -cspi, -cspd.
#pragma once

#include "classifier_data.h"
#include "input/params.h"
#include "modes/mode.h"
#include "modes/unmeasured.h"
#include "structure_stats.h"

struct Progress;

// Fills every spin system's proba with mode's likelihoods, applying the skip rule. With a
// progress record, every pair finished is counted there (long_run.h). unobserved says how a
// type without any shift in a spin system weighs (unmeasured.h).
void fill_probas(ClassifierData& data, Mode mode, Progress* progress = nullptr,
                 UnobservedType unobserved = UnobservedType::missing);

// The four mode drivers, each fill_probas with its engine.
void calculate_full_perm_indep_probas(ClassifierData& data);
void calculate_full_perm_dep_probas(ClassifierData& data);
void calculate_select_perm_indep_probas(ClassifierData& data);
void calculate_select_perm_dep_probas(ClassifierData& data);

// Runs every mode requested in params, in the fixed order, each followed by its report (and,
// above verbosity 2, by its header line first). With -reref and at least one mode, the
// offsets are estimated first, written as a "#" line and subtracted (referencing.h). A mode that
// will evaluate more than long_run_terms terms is announced on standard error first, with a
// progress line there when standard error is a terminal. With -unmeasured the engines see
// unmeasured_view classes; with structure (-ss) every mode mixes its likelihoods under the three
// sets (structure_mixture.h); with a sequence in data, the report is of the likelihoods times the
// composition prior (sequence_prior.h) and is followed by the matching block (sequence_matching.h).
void run_requested_modes(const ClassifierParams& params, ClassifierData& data,
                         StructureStats* structure = nullptr);

#include "outliers.h"

#include <cmath>
#include <cstdio>

#include "diagnostics.h"
#include "messages.h"

namespace {

// Mean and sample standard deviation of the stored shifts, in single precision with every
// partial sum rounded, as the statistics themselves are computed. Returns the sum of the
// shifts, added in their stored order.
float mean_and_deviation(const std::vector<InstanceShift>& shifts, float& mean, float& deviation) {
  float sum = 0.0f;
  for (const InstanceShift& s : shifts) sum += s.value;
  const float n = static_cast<float>(shifts.size());
  mean = shifts.empty() ? 0.0f : sum / n;
  float squares = 0.0f;
  for (const InstanceShift& s : shifts) {
    const float d = s.value - mean;
    squares += d * d;
  }
  deviation = shifts.size() > 1 ? std::sqrt(squares / (n - 1.0f)) : 0.0f;
  return sum;
}

}  // namespace

int drop_outliers(TallyData& data, double k, int verbosity) {
  int total = 0;
  for (int d = 0; d < data.desc_count; ++d) {
    std::vector<InstanceShift>& shifts = data.cs_val[d];
    int dropped = 0;
    float sum = 0.0f;  // of the shifts kept, from the last pass, which dropped none
    for (;;) {
      float mean = 0.0f, deviation = 0.0f;
      sum = mean_and_deviation(shifts, mean, deviation);
      const double limit = k * static_cast<double>(deviation);
      const std::size_t before = shifts.size();
      std::erase_if(shifts, [&](const InstanceShift& s) {
        return std::fabs(static_cast<double>(s.value) - static_cast<double>(mean)) > limit;
      });
      if (shifts.size() == before) break;
      dropped += static_cast<int>(before - shifts.size());
    }
    if (dropped == 0) continue;
    data.cs_mean[d] = sum;
    data.cs_count[d] = static_cast<int>(shifts.size());
    total += dropped;
    tally_say(verbosity, level_info, stdout, msg_outliers_dropped, dropped,
              data.atom_desc[d].c_str(), k);
  }
  return total;
}

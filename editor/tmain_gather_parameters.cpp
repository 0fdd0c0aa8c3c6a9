#include "editor/tmain.h"

namespace velmor {

// Field by field into the set, in the gather order; a text that does not convert stops the
// gather there with the fields before it already stored. The threshold values go to the
// writer only.
ThresholdValues Tmain::GatherParameters(FileStyle style) {
  return GatherInto(params_, style, nullptr);
}

ThresholdValues Tmain::GatherInto(TRunParameters& into, FileStyle style,
                                  const RefusedText& refused) const {
  const std::int32_t flagOn = output_->savedFlagValue();
  TRunParameters forWriter = into;
  for (const FieldBinding* binding : gatherOrder_) {
    if (!StyleHolds(*binding->field, style)) continue;
    try {
      GatherValue(*binding, binding->writerOnly ? forWriter : into, flagOn);
    } catch (const ConversionError& why) {
      if (!refused) throw;
      refused(*binding, why);
    }
  }
  return {forWriter.costthresh, forWriter.tpf1, forWriter.tpf2};
}

}  // namespace velmor

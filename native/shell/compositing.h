#pragma once
// Whether the web views composite their layers. Without a GPU the compositor runs
// in software, costs the web process about 140 MiB and paints no faster than the
// plain path, so it is switched on only where a GPU render node exists.
#include <string>

namespace tw::shell {

// `override_value` is TALEWRIGHT_COMPOSITING ("on" or "off"; anything else is
// ignored), `dri_dir` the folder of DRM device nodes (/dev/dri).
bool use_compositing(const char* override_value, const std::string& dri_dir);

}  // namespace tw::shell

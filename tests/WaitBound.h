// Test helper: the longest a test waits for a state it expects, which a loaded machine reaches late.
#pragma once

namespace korv::test {

inline constexpr int kWaitBoundMs = 20000;

}  // namespace korv::test

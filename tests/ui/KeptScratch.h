// A fixture whose home and base folders lie in a scratch folder of the test's own, so that no test reads or
// writes the account's real files, and that captures what is said on standard error.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/ScratchFolder.h"

namespace korv::ui::test {

inline constexpr const char* kKeptVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"};

class KeptScratch : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = korv::test::ScratchPath(std::string(test->test_suite_name()) + "." + test->name());
        std::filesystem::create_directories(folder_);
        for (const char* variable : kKeptVariables) {
            const char* value = getenv(variable);
            saved_[variable] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        setenv("HOME", Path("home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
        setenv("XDG_STATE_HOME", Path("state").c_str(), 1);
        setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
        ::testing::internal::CaptureStderr();
    }

    void TearDown() override {
        ::testing::internal::GetCapturedStderr();
        for (const auto& [variable, value] : saved_) {
            if (value)
                setenv(variable.c_str(), value->c_str(), 1);
            else
                unsetenv(variable.c_str());
        }
    }

public:
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    // What was said on standard error since the start of the test or the call before.
    std::string Said() {
        std::string said = ::testing::internal::GetCapturedStderr();
        ::testing::internal::CaptureStderr();
        return said;
    }

private:
    std::string folder_;
    std::map<std::string, std::optional<std::string>> saved_;
};

inline mode_t ModeOf(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

}  // namespace korv::ui::test

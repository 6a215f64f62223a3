// A folder of the test process's own for the files its tests write, so that no file left by an
// earlier run, or by a run of another user, stands in the way.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace korv::test {

// The folder is made on first use in the temporary folder and removed, with all in it, at exit.
inline std::string ScratchPath(const std::string& name) {
    struct Folder {
        std::string path = testing::TempDir() + "korvanite-test-XXXXXX";
        Folder() {
            if (mkdtemp(path.data()) == nullptr) {
                std::perror(path.c_str());
                std::abort();
            }
        }
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path + "/" + name;
}

}  // namespace korv::test

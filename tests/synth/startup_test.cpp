// Library start-up: the file registrations and, with the host's exception handling on, the
// handling of termination requests and fatal signals.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "hdlx2_startup.h"
#include "host_test.h"
#include "main_env.h"

namespace {

void Returning() {}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { host_test_reset(); }
    void TearDown() override { host_test_reset(); }
};

TEST_F(StartupTest, EverySourceOfTheLayerRegistersWithTheMemoryManager)
{
    int sources = 0;
    for (const auto &entry : std::filesystem::directory_iterator(std::string(HDLX2_SOURCE_DIR) + "/synth/hdlx2"))
        if (entry.path().extension() == ".cpp") sources++;
    EXPECT_GT(sources, 0);
    EXPECT_EQ(sources, MEM_INITIALIZER::count("HDLX2"));
    EXPECT_EQ(0, MEM_INITIALIZER::count("OTHER"));
}

TEST_F(StartupTest, TerminationRequests)
{
    EXPECT_EXIT(
        {
            host_test_set_eh_enabled(true);
            hdlx2_install_exception_handlers();
            std::terminate();
        },
        testing::ExitedWithCode(2), "^Fatal error: Program termination requested. The Kalvane software will now exit.\n$");
    EXPECT_EXIT(
        {
            hdlx2_terminate_handler();
            std::exit(0);
        },
        testing::ExitedWithCode(2), "^Fatal error: Program termination requested");
    EXPECT_EXIT(
        {
            main_terminate_called(true);
            main_terminator_callback = Returning;  // a second request never reaches the host
            hdlx2_terminate_handler();
            std::exit(0);
        },
        testing::ExitedWithCode(2), "^\n\\*\\*\\* Internal Error: Recursive termination requested.\n$");
    // a host terminator that returns: the handler returns
    main_terminator_callback = Returning;
    hdlx2_terminate_handler();
    EXPECT_TRUE(main_terminate_called(false));
}

TEST_F(StartupTest, FatalSignalsWithHandlingOn)
{
    EXPECT_EXIT(
        {
            host_test_set_eh_enabled(true);
            hdlx2_install_exception_handlers();
            raise(SIGSEGV);
        },
        testing::ExitedWithCode(2), "^Fatal error: SE 11 thrown. The Kalvane software will now exit.\n$");
    EXPECT_EXIT(
        {
            host_test_set_eh_enabled(true);
            hdlx2_install_exception_handlers();
            raise(SIGFPE);
        },
        testing::ExitedWithCode(2), "^Fatal error: SE 8 thrown");
    EXPECT_EXIT(
        {
            main_terminate_called(true);
            hdlx2_fatal_structured_exception(SIGBUS, nullptr);
        },
        testing::ExitedWithCode(2), "Recursive termination requested");
    main_seh_callback = [](void *) -> long { return 7; };
    EXPECT_EQ(7, hdlx2_fatal_structured_exception(SIGSEGV, nullptr));
}

TEST_F(StartupTest, NothingIsInstalledWithHandlingOff)
{
    struct sigaction before {};
    sigaction(SIGSEGV, nullptr, &before);
    const std::terminate_handler terminate_before = std::get_terminate();
    hdlx2_install_exception_handlers();
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(before.sa_sigaction, after.sa_sigaction);
    EXPECT_EQ(before.sa_handler, after.sa_handler);
    EXPECT_EQ(terminate_before, std::get_terminate());
    EXPECT_NE(std::get_terminate(), hdlx2_terminate_handler);
}

}  // namespace

#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "osi.h"

TEST(Osi, StatusTellsDirectoriesFromFiles)
{
    std::string dir = hdlx2_test::MakeTempDir("osi_test");
    ASSERT_FALSE(dir.empty());
    OSI_STATUS st{};
    ASSERT_EQ(osi_status(dir.c_str(), &st), 0);
    EXPECT_EQ(st.mode & OSI_S_IFMT, OSI_S_IFDIR);
    EXPECT_NE(osi_status((dir + "/missing").c_str(), &st), 0);

    EXPECT_EQ(osi_mkdir((dir + "/sub").c_str()), 0);
    errno = 0;
    EXPECT_EQ(osi_mkdir((dir + "/sub").c_str()), -1);
    EXPECT_EQ(errno, EEXIST);
    rmdir((dir + "/sub").c_str());
    rmdir(dir.c_str());
}

TEST(Osi, GetcwdReportsShortBuffer)
{
    char small[2];
    errno = 0;
    EXPECT_EQ(osi_getcwd(small, sizeof small), nullptr);
    EXPECT_EQ(errno, ERANGE);
    char buf[4096];
    ASSERT_NE(osi_getcwd(buf, sizeof buf), nullptr);
    EXPECT_EQ(buf[0], '/');
}

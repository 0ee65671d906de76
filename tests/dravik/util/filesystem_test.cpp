/*
 * Checks the FileSystem functions against real directories, sockets and environment variables,
 * mostly through tables of inputs and expected results. Purely textual path tests run without a
 * fixture, while tests that touch the disk use one that makes a temporary directory and cleans up
 * after itself. Error messages reach the tests through a callback that appends them to a shared
 * list, which has to be cleared before a new failure is examined. The working directory, the
 * environment and the kernel's caches belong to the whole process, so each change to them must be
 * undone before the next test.
 */
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "Array.h"
#include "FileSystem.h"
#include "Message.h"
#include "Strings.h"

namespace {

// One message as delivered to the callback, with its text already formatted so that it can be
// compared after the call has ended.
struct Captured {
    MessageType type;
    std::string id;
    LineFileWord location;
    std::string text;
};

std::vector<Captured> messages;

void Capture(MessageType type, const char *id, LineFileWord location, const char *format, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    messages.push_back({type, id ? id : "<none>", location, text});
}

// Takes over a kernel string result.
std::string Take(char *s)
{
    // The marker keeps a null result distinct from an empty string; DirectoryName, for one,
    // returns null for "x" but "" for "/x".
    std::string result = s ? s : "<null>";
    Strings::free(s);
    return result;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, as it would then match at every
// position.
std::string Replace(std::string text, const std::string &from, const std::string &to)
{
    for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) {
        text.replace(pos, from.size(), to);
    }
    return text;
}

// Restores an environment variable when the test is over.
class SavedEnv {
public:
    explicit SavedEnv(const char *name) : _name(name)
    {
        // The value is copied because a later setenv may invalidate the pointer from getenv.
        // Whether the variable existed is kept separately, since a variable set to "" is not the
        // same as an unset one.
        const char *value = std::getenv(name);
        _had = value != nullptr;
        if (_had) _value = value;
    }
    ~SavedEnv()
    {
        if (_had) {
            setenv(_name.c_str(), _value.c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

private:
    std::string _name;
    std::string _value;
    bool _had = false;
};

// A null value removes the variable, which lets a table row ask for an unset one; "" sets it to
// empty.
void SetEnv(const char *name, const char *value)
{
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

// A fresh temporary directory, the working directory restored and every kernel cache and
// message handler reset afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string made = hdlx2_test::MakeTempDir("fs_test");
        ASSERT_FALSE(made.empty());
        char resolved[4096];
        // Links in the temporary path are resolved because getcwd reports the resolved form.
        // Without this, expected paths built from _dir could differ in spelling from those built
        // on the working directory.
        ASSERT_NE(realpath(made.c_str(), resolved), nullptr);
        _dir = resolved;
        ASSERT_NE(getcwd(resolved, sizeof resolved), nullptr);
        _saved_cwd = resolved;
        messages.clear();
        MessagePrinter::ResetErrorCount();
        // Messages the tests provoke on purpose go to the callback and stay off the console.
        MessagePrinter::SetConsoleOutput(0);
        MessagePrinter::SetMessageCallback(Capture);
    }

    void TearDown() override
    {
        // Both caches outlive a test. A leftover working directory would become the base of
        // relative paths in the next one, and a leftover listing would name files that are gone.
        FileSystem::ClearCurrentDirectory();
        FileSystem::ClearDirectoryCache();
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::SetConsoleOutput(1);
        MessagePrinter::ResetErrorCount();
        // The process leaves the temporary directory before it is deleted, so the next test starts
        // from a directory that still exists.
        EXPECT_EQ(chdir(_saved_cwd.c_str()), 0);
        // Permissions are restored first, since some tests leave directories at mode 0555, from
        // which an ordinary user cannot remove entries.
        std::string command = "chmod -R u+rwx '" + _dir + "' && rm -rf '" + _dir + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    // Joins the text without tidying it, so a trailing or doubled separator in the argument
    // reaches the function under test.
    std::string Path(const std::string &rel) const { return _dir + "/" + rel; }

    void WriteFile(const std::string &rel, const std::string &content = "x") const
    {
        std::ofstream out(Path(rel), std::ios::binary);
        out << content;
    }

    // A failed assertion here leaves only this helper; the calling test carries on with the
    // failure recorded.
    void MakeDir(const std::string &rel) const { ASSERT_EQ(mkdir(Path(rel).c_str(), 0777), 0); }

    std::string _dir;
    std::string _saved_cwd;
};

// ---- Telling paths apart ----

TEST(FileSystemPaths, AbsoluteRelativeAndDirectoryParts)
{
    // The directory part is everything before the last '/' or '\\'. So "a/b/" gives "a/b", and
    // "/x" gives an empty part, which still counts as having a directory.
    struct Case {
        const char *path;
        unsigned absolute;
        unsigned has_directory;
        const char *directory; // "<null>" for none
    } cases[] = {
        {"/x/y", 1, 1, "/x"},
        {"/x", 1, 1, ""},
        {"x", 0, 0, "<null>"},
        {"", 0, 0, "<null>"},
        {"c:/x", 0, 1, "c:"},   // a ':' does not make a Linux path absolute
        {"c:x", 0, 0, "<null>"},
        {"\\x", 0, 1, ""},      // only '/' starts an absolute path
        {"a\\b/c", 0, 1, "a\\b"},
        {"a/b\\c", 0, 1, "a/b"},
        {"a/b/", 0, 1, "a/b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileSystem::IsAbsolutePath(c.path), c.absolute);
        EXPECT_EQ(FileSystem::HasDirectory(c.path), c.has_directory);
        EXPECT_EQ(Take(FileSystem::DirectoryName(c.path)), c.directory);
    }
    EXPECT_EQ(FileSystem::IsAbsolutePath(nullptr), 0u);
    EXPECT_EQ(FileSystem::HasDirectory(nullptr), 0u);
    EXPECT_EQ(FileSystem::DirectoryName(nullptr), nullptr);
}

TEST(FileSystemPaths, NormalisesAbsolutePathsTextually)
{
    // In "/a/./b//c/../d" the "." is dropped, the doubled separator becomes one and ".." cancels
    // c, leaving "/a/b/d". A ".." with nothing left to cancel is dropped at the root, and
    // backslashes come out as '/'. None of these paths needs to exist.
    struct Case {
        const char *path;
        const char *normalised;
    } cases[] = {
        {"/a/./b//c/../d", "/a/b/d"},
        {"/../x", "/x"},
        {"/a/b/../../../x", "/x"},
        {"/a/b/../../c", "/c"},
        {"/a/././b", "/a/b"},
        {"/a/./../b", "/b"},
        {"/a/b/.", "/a/b"},
        {"/.", "/"},
        {"/", "/"},
        {"/a/b/..", "/a/b/.."},  // a final "/.." is not folded
        {"/..", "/.."},
        {"/a/b/", "/a/b/"},      // a trailing separator stays
        {"/a\\b\\..\\c", "/a/c"},
        {"///a//b", "//a/b"},    // a leading pair of separators stays
        {"/a/.b/..c/...", "/a/.b/..c/..."},
        {"/a:/../b", "/b"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Take(FileSystem::AbsolutePath(c.path, 1)), c.normalised);
        // With normalising off, an absolute path comes back unchanged, backslashes included.
        EXPECT_EQ(Take(FileSystem::AbsolutePath(c.path, 0)), c.path);
    }
    EXPECT_EQ(FileSystem::AbsolutePath(nullptr, 1), nullptr);
}

TEST_F(FileSystemTest, RelativePathsJoinTheCachedWorkingDirectory)
{
    MakeDir("w");
    ASSERT_EQ(chdir(Path("w").c_str()), 0);
    ASSERT_EQ(FileSystem::CacheCurrentDirectory(), 1u);
    // A second call returns 0 because a directory is already cached; the first one stays in force.
    EXPECT_EQ(FileSystem::CacheCurrentDirectory(), 0u);
    // The cached directory is used even after the process moves elsewhere.
    ASSERT_EQ(chdir(_dir.c_str()), 0);

    // The base directory is known only at run time, so the rows use placeholders: {W} is the
    // cached directory and {T} its parent, the temporary directory. For "../x" the ".." cancels w
    // and gives {T}/x, whereas a lone ".." is final and stays. An empty path yields the directory
    // plus a separator, and "c:\\x" counts as relative.
    struct Case {
        const char *path;
        unsigned normalise;
        const char *expected; // {W} stands for the cached directory
    } cases[] = {
        {"src/t.v", 1, "{W}/src/t.v"},
        {"./x", 1, "{W}/x"},
        {"./x", 0, "{W}/./x"},
        {"../x", 1, "{T}/x"},
        {"..", 1, "{W}/.."},
        {".", 1, "{W}"},
        {"a/", 1, "{W}/a/"},
        {"", 1, "{W}/"},
        {"c:\\x\\y\\..\\z", 1, "{W}/c:/x/z"},
        {"lib:cell.v", 1, "{W}/lib:cell.v"},
        {"\\x", 1, "{W}/x"},
        {"a//b/./c/../d", 1, "{W}/a/b/d"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        std::string expected = Replace(Replace(c.expected, "{W}", Path("w")), "{T}", _dir);
        EXPECT_EQ(Take(FileSystem::AbsolutePath(c.path, c.normalise)), expected);
    }

    // Without a cache the present working directory is asked each time.
    FileSystem::ClearCurrentDirectory();
    // The process has been in the temporary directory since the second chdir, so the base is now
    // _dir and no longer w.
    EXPECT_EQ(Take(FileSystem::AbsolutePath("x", 1)), Path("x"));
    EXPECT_EQ(Take(FileSystem::GetCurrentDirectory()), _dir);
}

TEST_F(FileSystemTest, WorkingDirectoryAtTheRootGivesOneSeparator)
{
    // Plain joining of "/" and "x/y" would give "//x/y", and normalising would not mend it because
    // a leading pair of separators is kept.
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(Take(FileSystem::AbsolutePath("x/y", 0)), "/x/y");
    EXPECT_EQ(Take(FileSystem::AbsolutePath("../x", 1)), "/x");
}

// ---- Expansion ----

TEST(FileSystemExpand, HomeAndEnvironmentReferences)
{
    // These must be constructed before the first SetEnv, as they record the values to be restored
    // when the test ends.
    SavedEnv home("HOME"), a("HDLX2_FS_A"), b("HDLX2_FS_B"), c("HDLX2_FS_C");
    // A null home or a means that the variable is unset for that row. "~" is replaced only at the
    // start and before a separator. An unset reference stays as written and scanning goes on
    // behind it: with B unset and A set to "p", "%HDLX2_FS_B%%HDLX2_FS_A%" gives "%HDLX2_FS_B%p".
    // A variable set to "" expands to nothing.
    struct Case {
        const char *home;
        const char *a;
        const char *path;
        const char *expanded;
    } cases[] = {
        {"/h", nullptr, "~/x", "/h/x"},
        {"/h", nullptr, "~\\x", "/h\\x"},
        {nullptr, nullptr, "~/x", "~/x"},
        {"/h", nullptr, "~x", "~x"},
        {"/h", nullptr, "~", "~"},
        {"/h", nullptr, "a/~/x", "a/~/x"},
        {"/h", "p", "%HDLX2_FS_A%/%HDLX2_FS_B%", "p/%HDLX2_FS_B%"},
        {"/h", "p", "%HDLX2_FS_B%%HDLX2_FS_A%", "%HDLX2_FS_B%p"},
        {"/h", "p", "%HDLX2_FS_A%%HDLX2_FS_A%", "pp"},
        {"/h", "p", "~/%HDLX2_FS_A%/t.v", "/h/p/t.v"},
        {"/h", "p", "50%", "50%"},
        {"/h", "p", "%HDLX2_FS_A", "%HDLX2_FS_A"},
        {"/h", "p", "x/%HDLX2_FS_A%/%", "x/p/%"},
        {"/h", "p", "%%", "%%"},
        {"/h", "%HDLX2_FS_C%", "%HDLX2_FS_A%", "%HDLX2_FS_C%"}, // values are not scanned again
        {"/%HDLX2_FS_A%", "p", "~/x", "/%HDLX2_FS_A%/x"},
        {"/h", "", "a%HDLX2_FS_A%b", "ab"},
        {"/h", "p", "", ""},
    };
    SetEnv("HDLX2_FS_B", nullptr);
    // This value must never appear in a result: a "q" would mean that the text taken from
    // HDLX2_FS_A had been scanned again.
    SetEnv("HDLX2_FS_C", "q");
    for (const Case &row : cases) {
        SCOPED_TRACE(row.path);
        SetEnv("HOME", row.home);
        SetEnv("HDLX2_FS_A", row.a);
        EXPECT_EQ(Take(FileSystem::ExpandPath(row.path)), row.expanded);
    }
    EXPECT_EQ(FileSystem::ExpandPath(nullptr), nullptr);
}

// ---- Status tests ----

TEST_F(FileSystemTest, StatusTellsTheKindOfEntry)
{
    WriteFile("file.v");
    MakeDir("dir");
    // The link must be reported as a directory, so the status calls have to follow links to their
    // target.
    ASSERT_EQ(symlink(Path("dir").c_str(), Path("link").c_str()), 0);
    // A socket's type code shares bits with both the directory and the file codes.
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string socket_path = Path("sock");
    // The path has to fit the fixed array with its terminating null, which strcpy does not check.
    ASSERT_LT(socket_path.size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, socket_path.c_str());
    // Binding is what creates the socket's entry in the directory; no connection is needed.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);

    // In octal the type codes are 0140000 for a socket, 0040000 for a directory and 0100000 for a
    // regular file. Testing single bits would take the socket for both, so the whole type field
    // has to be compared. The row "file.v/x" covers a path that runs through a regular file.
    struct Case {
        std::string path;
        unsigned is_directory, is_file, exists;
    } cases[] = {
        {Path("file.v"), 0, 1, 1},
        {Path("dir"), 1, 0, 1},
        {Path("dir/"), 1, 0, 1},
        {Path("link"), 1, 0, 1},
        {Path("sock"), 0, 0, 1},
        {Path("missing"), 0, 0, 0},
        {Path("file.v/x"), 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileSystem::IsDirectory(c.path.c_str()), c.is_directory);
        EXPECT_EQ(FileSystem::IsFile(c.path.c_str()), c.is_file);
        EXPECT_EQ(FileSystem::Exists(c.path.c_str()), c.exists);
    }
    close(fd);
    EXPECT_EQ(FileSystem::IsDirectory(nullptr), 0u);
    EXPECT_EQ(FileSystem::IsFile(nullptr), 0u);
    EXPECT_EQ(FileSystem::Exists(nullptr), 0u);
}

// ---- Mkdir ----

TEST_F(FileSystemTest, MkdirCreatesMissingParents)
{
    MakeDir("have");
    // The rows depend on their order: the second "a/b/c" finds what the first one made and must
    // succeed as well.
    struct Case {
        std::string path;
    } cases[] = {
        {Path("have/one")},          // parents all exist
        {Path("a/b/c")},             // every component missing
        {Path("a/b/c")},             // exists already
        {Path("x//y/")},             // doubled and trailing separators
        {"rel/deep"},                // relative to the working directory
    };
    ASSERT_EQ(chdir(_dir.c_str()), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileSystem::Mkdir(c.path.c_str()), 1u);
        EXPECT_TRUE(FileSystem::IsDirectory(c.path.c_str()));
    }
    // A directory that already exists is a success and produces no message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileSystemTest, MkdirReportsTheFailingPrefix)
{
    WriteFile("plain");
    // Creation goes from left to right and the message names the prefix at which it stopped. For
    // "plain/sub/deeper" that is "plain/sub", because plain exists but cannot hold a directory;
    // deeper is never tried.
    struct Case {
        std::string path;
        std::string failing;
    } cases[] = {
        {Path("plain/sub/deeper"), Path("plain/sub")},
        {Path("plain"), Path("plain")},   // a regular file is no directory
        {Path("plain/"), Path("plain/")},
        {"/proc/hdlx2_none/x", "/proc/hdlx2_none"},  // a parent that even the superuser cannot write
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        messages.clear();
        EXPECT_EQ(FileSystem::Mkdir(c.path.c_str()), 0u);
        // Exactly one message shows that Mkdir gives up at the first failure. The assertion also
        // protects the accesses to messages[0] below.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].type, MESSAGE_ERROR);
        EXPECT_EQ(messages[0].id, "<none>");
        EXPECT_EQ(messages[0].location, 0u);
        EXPECT_EQ(messages[0].text, "cannot create '" + c.failing + "' due to mkdir failure");
        MessagePrinter::ResetErrorCount();
    }
    EXPECT_EQ(FileSystem::Mkdir(nullptr), 0u);
}

TEST_F(FileSystemTest, MkdirKeepsWhatItMadeBeforeAReadOnlyParent)
{
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    MakeDir("ro");
    // Mode 0555 allows reading and entering but not creating entries, so "ro/a" is the first
    // prefix to fail.
    ASSERT_EQ(chmod(Path("ro").c_str(), 0555), 0);
    EXPECT_EQ(FileSystem::Mkdir(Path("ro/a/b").c_str()), 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "cannot create '" + Path("ro/a") + "' due to mkdir failure");

    MakeDir("ok");
    MakeDir("ok/locked");
    ASSERT_EQ(chmod(Path("ok/locked").c_str(), 0555), 0);
    messages.clear();
    // The prefixes are used as written, without folding ".." first. That is why "ok/made" gets
    // created on the way, although the folded path "ok/locked/x" does not contain it; the failure
    // comes only at x.
    EXPECT_EQ(FileSystem::Mkdir(Path("ok/made/../locked/x").c_str()), 0u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(FileSystem::IsDirectory(Path("ok/made").c_str()));
}

// ---- Listing and the directory cache ----

TEST_F(FileSystemTest, ReadDirectoryAppendsEntryNames)
{
    WriteFile("A.v");
    WriteFile("b.v");
    MakeDir("d");
    MakeDir("empty");

    // The array starts with an entry of the test's own, to show that listing appends. The size 5
    // is this entry plus the four names; "." and ".." are left out.
    Array names(2);
    const char *before = "kept";
    names.InsertLast(before);
    FileSystem::ReadDirectory(_dir.c_str(), &names);
    ASSERT_EQ(names.Size(), 5u);
    EXPECT_EQ(names.At(0), before);
    std::vector<std::string> listed;
    // The listed names are allocated for the caller and released by Take. The loop starts at 1
    // because entry 0 is a string literal, which must not be freed.
    for (unsigned i = 1; i < names.Size(); ++i) listed.push_back(Take(static_cast<char *>(names.At(i))));
    // The system returns directory entries in no fixed order, so they are sorted before comparing.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"A.v", "b.v", "d", "empty"}));

    // An empty or missing directory, a regular file and a null path all add nothing, and a null
    // array is tolerated.
    Array none(2);
    FileSystem::ReadDirectory(Path("empty").c_str(), &none);
    FileSystem::ReadDirectory(Path("missing").c_str(), &none);
    FileSystem::ReadDirectory(Path("A.v").c_str(), &none);
    FileSystem::ReadDirectory(nullptr, &none);
    FileSystem::ReadDirectory(_dir.c_str(), nullptr);
    EXPECT_EQ(none.Size(), 0u);
}

TEST_F(FileSystemTest, DirectoryCacheListsOnceAndMatchesExactly)
{
    WriteFile("Top.v");
    WriteFile("sub.sv");
    MakeDir("empty");
    const std::string dir = _dir;

    EXPECT_EQ(FileSystem::CacheDirectory(dir.c_str()), 1u);
    EXPECT_EQ(FileSystem::CacheDirectory(Path("empty").c_str()), 1u);
    // The result is 1 even for a missing directory, so it does not tell whether anything was
    // listed.
    EXPECT_EQ(FileSystem::CacheDirectory(Path("missing").c_str()), 1u);
    EXPECT_EQ(FileSystem::CacheDirectory(nullptr), 0u);
    // Entries made after the listing are not seen while the directory is cached.
    WriteFile("late.v");
    WriteFile("empty/now.v");

    // Lookups answer from the cache alone: "/" was never cached, so nothing is found there,
    // whatever the disk holds. The key is the path text as given, which is why a trailing "/"
    // misses.
    struct Case {
        std::string dir;
        const char *name;
        unsigned contains;
    } cases[] = {
        {dir, "Top.v", 1},
        {dir, "sub.sv", 1},
        {dir, "empty", 1},
        {dir, "top.v", 0},   // names compare exactly
        {dir, "TOP.V", 0},
        {dir, "late.v", 0},
        {dir, ".", 0},
        {dir, "", 0},
        {Path("empty"), "now.v", 0},
        {Path("missing"), "Top.v", 0},
        {dir + "/", "Top.v", 0},   // directory paths compare exactly too
        {"/", "tmp", 0},           // never cached
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir + " " + c.name);
        EXPECT_EQ(FileSystem::DirectoryContains(c.dir.c_str(), c.name), c.contains);
    }
    EXPECT_EQ(FileSystem::DirectoryContains(nullptr, "Top.v"), 0u);
    EXPECT_EQ(FileSystem::DirectoryContains(dir.c_str(), nullptr), 0u);

    // An empty directory was not cached, so it is listed again; a cached one is not.
    EXPECT_EQ(FileSystem::CacheDirectory(Path("empty").c_str()), 1u);
    EXPECT_EQ(FileSystem::DirectoryContains(Path("empty").c_str(), "now.v"), 1u);
    // Returns 1 although the directory is not read again, so late.v stays unseen until the cache
    // is cleared.
    EXPECT_EQ(FileSystem::CacheDirectory(dir.c_str()), 1u);
    EXPECT_EQ(FileSystem::DirectoryContains(dir.c_str(), "late.v"), 0u);

    FileSystem::ClearDirectoryCache();
    EXPECT_EQ(FileSystem::DirectoryContains(dir.c_str(), "Top.v"), 0u);
    // Clearing a cache that is already empty is allowed. The listing that follows reads the disk
    // afresh and so finds late.v.
    FileSystem::ClearDirectoryCache();
    EXPECT_EQ(FileSystem::CacheDirectory(dir.c_str()), 1u);
    EXPECT_EQ(FileSystem::DirectoryContains(dir.c_str(), "late.v"), 1u);
}

} // namespace

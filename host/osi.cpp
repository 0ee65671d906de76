/*
 * Forwards each call to its POSIX counterpart; osi_status also narrows the result into OSI_STATUS,
 * which it leaves untouched on failure.
 */
#include "osi.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

int osi_status(const char *path, OSI_STATUS *status)
{
    if (!path || !status) return -1;
    struct stat st;
    // stat follows symbolic links, so a link reports its target's type.
    if (::stat(path, &st) != 0) return -1;
    status->mode = static_cast<uint16_t>(st.st_mode & 0xFFFF);
    status->size = static_cast<uint64_t>(st.st_size);
    status->mtime = static_cast<int64_t>(st.st_mtime);
    return 0;
}

char *osi_getcwd(char *buf, size_t size)
{
    return ::getcwd(buf, size);
}

int osi_mkdir(const char *path)
{
    return ::mkdir(path, 0777);
}

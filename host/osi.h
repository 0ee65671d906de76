// Stand-in for the host's operating-system layer: file status, working directory and
// directory creation, over POSIX.
#ifndef HDLX2_HOST_OSI_H
#define HDLX2_HOST_OSI_H

#include <cstddef>
#include <cstdint>

// File status as the host reports it: a 16-bit mode whose top four bits give the file type.
struct OSI_STATUS {
    uint16_t mode;
    uint64_t size;
    int64_t mtime;
};

// File-type values of the top four bits of OSI_STATUS::mode (mode & OSI_S_IFMT).
enum : uint16_t {
    OSI_S_IFMT = 0xF000,
    OSI_S_IFDIR = 0x4000,
    OSI_S_IFREG = 0x8000,
    OSI_S_IFLNK = 0xA000,
};

// 0 with the status filled in when the path can be examined; non-zero otherwise.
int osi_status(const char *path, OSI_STATUS *status);
// Fills buf with the working directory; null with errno ERANGE when size is too small.
char *osi_getcwd(char *buf, size_t size);
// Makes one directory: 0 when made, -1 with errno set (EEXIST, EACCES, ...) otherwise.
int osi_mkdir(const char *path);

#endif

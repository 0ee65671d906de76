// The host program's own posts of host messages, built by the catalogue's builders:
//   --post-host-message ID  build message ID and post it (repeatable, posted in order)
//   --arg VALUE             an argument of the last --post-host-message, in call order, the
//                           location last (VALUE is the next word, even one starting with '-')
//   --list-host-messages    one line per host id the library registers, in id order
#ifndef HDLX2_TOOL_HOST_MESSAGES_H
#define HDLX2_TOOL_HOST_MESSAGES_H

#include <cstdint>
#include <string>
#include <vector>

struct HostMessagePost {
    std::string id;  // as given
    std::vector<std::string> args;
};

struct HostMessageOptions {
    std::vector<HostMessagePost> posts;
    bool list = false;
    bool Any() const { return list || !posts.empty(); }
};

// Takes the option at argv[i], if it is one of these, with its value, advancing i past what it
// took. 1: taken; 0: not one of them; -1: a bad option, with the problem in error.
int TakeHostMessageOption(int argc, char **argv, int &i, HostMessageOptions &options, std::string &error);

// The usage error of the first post whose id has no builder or whose arguments do not fit it
// (a number of arguments other than its kinds, an n that is no decimal 32-bit integer, a c that
// is not one character); empty when every post is good.
std::string CheckHostMessages(const HostMessageOptions &options);

// Lists the host ids when asked, then builds and posts each message in order; a warning or
// info gets the root instance of the host's design, when one is set up.
void RunHostMessages(const HostMessageOptions &options);

// The help text of the options, as lines of a usage text.
std::string HostMessagesHelp();

#endif

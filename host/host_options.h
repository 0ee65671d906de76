// The command-line options of a program that plays the host: they set up the stand-in's
// settings, project, message suppression (by id and per instance), design, library
// directories, exception handling and debug log.
//
//   --settings FILE      settings, "NAME = VALUE" lines (repeatable; later files win)
//   --setting NAME=VALUE one setting, above every file (repeatable)
//   --project FILE       the project's assignments; its directory is the project directory
//   --suppress ID        host message ID shows nothing (repeatable)
//   --host-design ROOT   the design is set up, with a root instance named ROOT
//   --suppress-instance PATH=ID  ID is off for the instance at hierarchy path PATH (repeatable)
//   --lib-dir KIND=DIR   the tool's library directory of KIND (repeatable)
//   --eh                 the host's exception handling on
//   --debug-log FILE     write the debug log to FILE
//   --debug-level N      lines of level N and below go to the log (default 2)
#ifndef HDLX2_HOST_OPTIONS_H
#define HDLX2_HOST_OPTIONS_H

#include <string>

// Takes the host option at argv[i], if it is one, with its value (the next word, or after
// "="), advancing i past what it took. 1: taken; 0: not a host option; -1: a bad option, with
// the problem in error.
int host_take_option(int argc, char **argv, int &i, std::string &error);

// Applies what the options gave, once the whole command line is read: the settings files,
// then the single settings, the project file, the debug log. Empty on success, else the
// problem (for a project line, "FILE:LINE: ..."), a usage error.
std::string host_apply_options();

// The help text of the options, as lines of a usage text.
std::string host_options_help();

#endif

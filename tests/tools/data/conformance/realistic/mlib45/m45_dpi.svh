// Services of the host program: the command-line words and a regular-expression matcher.

import "DPI-C" context function int m45_dpi_argc();
import "DPI-C" context function string m45_dpi_argv(input int idx);
import "DPI-C" pure function int m45_dpi_regmatch(input string re, input string str);
import "DPI-C" function chandle m45_dpi_regcomp(input string re);
import "DPI-C" function void m45_dpi_regfree(input chandle re);

export "DPI-C" function m45_dpi_report;

// The host program reports through the library's server.
function void m45_dpi_report(input string id, input string msg);
  $display("[%s] %s", id, msg);
endfunction

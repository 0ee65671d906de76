// Regular expressions and glob patterns through C, with a pure SystemVerilog fallback for
// the glob characters '*' and '?' when the C side is not linked.
import "DPI-C" context function int m44_re_match(input string re, input string str);
import "DPI-C" function string m44_glob_to_re(input string glob);
import "DPI-C" function chandle m44_re_compile(input string re, input bit deglob);
import "DPI-C" function int m44_re_exec(input chandle rexp, input string str);
import "DPI-C" function void m44_re_free(input chandle rexp);
import "DPI-C" function void m44_dpi_get_tool_args(output string args[]);
export "DPI-C" function m44_dpi_report_from_c;

bit m44_use_dpi_regex = 0;

function automatic void m44_dpi_report_from_c(input int sev, input string id, input string msg);
  m44_report(severity_e'(sev), id, msg, M44_NONE, "c", 0);
endfunction

// Glob match of text against pattern ('*' any run, '?' any one character), by dynamic
// programming over the two strings.
function automatic bit m44_glob_match(string pattern, string text);
  bit row [];
  bit prev [];
  int n = text.len();
  if (m44_use_dpi_regex) return m44_re_match(m44_glob_to_re(pattern), text) == 0;
  prev = new[n + 1];
  prev[0] = 1;
  for (int p = 0; p < pattern.len(); p++) begin
    byte c = pattern[p];
    row = new[n + 1];
    row[0] = (c == "*") && prev[0];
    for (int t = 1; t <= n; t++) begin
      if (c == "*") row[t] = prev[t] || row[t - 1];
      else if (c == "?" || c == text[t - 1]) row[t] = prev[t - 1];
      else row[t] = 0;
    end
    prev = row;
  end
  return prev[n];
endfunction

function automatic bit m44_has_wildcard(string s);
  foreach (s[i])
    if (s[i] inside {"*", "?", "[", "+"}) return 1;
  return 0;
endfunction

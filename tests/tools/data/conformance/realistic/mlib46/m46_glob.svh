// Glob patterns for instance-path overrides: '*' matches any run, '?' one character.

class m46_glob;
  // Matches iteratively, keeping the position of the last star to retry from.
  static function bit match(string pattern, string text);
    int p = 0, t = 0, star = -1, mark = 0;
    while (t < text.len()) begin
      if (p < pattern.len() && (pattern[p] == "?" || pattern[p] == text[t])) begin
        p++;
        t++;
      end else if (p < pattern.len() && pattern[p] == "*") begin
        star = p++;
        mark = t;
      end else if (star >= 0) begin
        p = star + 1;
        t = ++mark;
      end else
        return 0;
    end
    while (p < pattern.len() && pattern[p] == "*") p++;
    return p == pattern.len();
  endfunction

  // A pattern with no wildcard is a plain path and ranks above every glob.
  static function int specificity(string pattern);
    int n = 0;
    foreach (pattern[i])
      if (pattern[i] != "*" && pattern[i] != "?") n++;
    return n;
  endfunction
endclass

// Glob patterns of resource scopes: '*' matches any run of characters, '?' one character,
// "[abc]" one of a set; a pattern between slashes ("/re/") is handed to the host's matcher.

class m45_glob;
  static bit m_use_host_matcher = 0;

  // Whether the text is a regular expression between slashes.
  static function bit is_regex(string pattern);
    return pattern.len() >= 2 && pattern.getc(0) == "/" && pattern.getc(pattern.len() - 1) == "/";
  endfunction

  // The glob written as a regular expression, anchored at both ends.
  static function string to_regex(string glob);
    string re = "^";
    for (int i = 0; i < glob.len(); i++) begin
      byte c = glob.getc(i);
      case (c)
        "*": re = {re, ".*"};
        "?": re = {re, "."};
        ".", "+", "(", ")", "^", "$", "|", "{", "}", "\\": re = {re, "\\", string'(c)};
        default: re = {re, string'(c)};
      endcase
    end
    return {re, "$"};
  endfunction

  // Whether the set "[...]" opening at pattern[p] holds c; sets the index after the set.
  static function bit set_holds(string pattern, ref int p, input byte c);
    bit found = 0;
    bit negate = 0;
    p++;
    if (p < pattern.len() && pattern.getc(p) == "!") begin
      negate = 1;
      p++;
    end
    while (p < pattern.len() && pattern.getc(p) != "]") begin
      if (p + 2 < pattern.len() && pattern.getc(p + 1) == "-") begin
        if (c inside {[pattern.getc(p) : pattern.getc(p + 2)]}) found = 1;
        p += 3;
      end else begin
        if (pattern.getc(p) == c) found = 1;
        p++;
      end
    end
    p++;
    return found ^ negate;
  endfunction

  // Glob matching with back-tracking over the last star, in a loop.
  static function bit match(string pattern, string text);
    int p = 0, t = 0;
    int star_p = -1, star_t = -1;
    if (is_regex(pattern)) begin
      if (m_use_host_matcher)
        return m45_dpi_regmatch(pattern.substr(1, pattern.len() - 2), text) != 0;
      return pattern.substr(1, pattern.len() - 2) == text;
    end
    while (t < text.len()) begin
      if (p < pattern.len() && pattern.getc(p) == "*") begin
        star_p = p++;
        star_t = t;
      end else if (p < pattern.len() && pattern.getc(p) == "[") begin
        int next_p = p;
        if (set_holds(pattern, next_p, text.getc(t))) begin
          p = next_p;
          t++;
        end else if (star_p >= 0) begin
          p = star_p + 1;
          t = ++star_t;
        end else return 0;
      end else if (p < pattern.len() && (pattern.getc(p) == "?" || pattern.getc(p) == text.getc(t))) begin
        p++;
        t++;
      end else if (star_p >= 0) begin
        p = star_p + 1;
        t = ++star_t;
      end else begin
        return 0;
      end
    end
    while (p < pattern.len() && pattern.getc(p) == "*") p++;
    return p == pattern.len();
  endfunction
endclass

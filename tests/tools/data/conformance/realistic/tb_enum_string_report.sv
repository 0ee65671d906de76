// Report formatting for a test bench: enumerations walked with first/next/last/prev and printed
// with name(), string building with every format conversion, string methods for parsing
// command lines and log records, queues of strings joined and split, and a report server that
// counts messages by severity and id in associative arrays.
package report_fmt_pkg;
  typedef enum bit [2:0] {SEV_DEBUG, SEV_INFO, SEV_WARN, SEV_ERROR, SEV_FATAL} severity_e;
  typedef enum logic [3:0] {ST_RESET = 4'h1, ST_TRAIN = 4'h2, ST_LINK = 4'h4, ST_ERR = 4'h8} link_state_e;
  typedef enum {VERB_NONE = 0, VERB_LOW = 100, VERB_MED = 200, VERB_HIGH = 300, VERB_FULL = 400} verbosity_e;

  // Splits a text at a separator character; empty fields are kept.
  function automatic void split(string text, byte sep, ref string fields[$]);
    int start = 0;
    fields.delete();
    for (int i = 0; i <= text.len(); i++)
      if (i == text.len() || text[i] == sep) begin
        fields.push_back(text.substr(start, i - 1));
        start = i + 1;
      end
  endfunction

  function automatic string join_all_text(const ref string parts[$], input string sep = ", ");
    string s;
    foreach (parts[i]) s = i == 0 ? parts[i] : {s, sep, parts[i]};
    return s;
  endfunction

  function automatic string trim(string s);
    int lo = 0, hi = s.len() - 1;
    while (lo <= hi && s[lo] inside {" ", "\t"}) lo++;
    while (hi >= lo && s[hi] inside {" ", "\t", "\n"}) hi--;
    return lo > hi ? "" : s.substr(lo, hi);
  endfunction

  function automatic string pad(string s, int width, byte fill = " ");
    string out = s;
    while (out.len() < width) out = {out, string'(fill)};
    return out;
  endfunction

  // All names of an enumeration type, walked from first to last.
  function automatic string state_names();
    link_state_e st = st.first();
    string names[$];
    forever begin
      names.push_back(st.name());
      if (st == st.last()) break;
      st = st.next();
    end
    return join_all_text(names, "|");
  endfunction

  class report_server;
    int unsigned by_sev [severity_e];
    int unsigned by_id [string];
    string log_lines[$];
    verbosity_e verbosity = VERB_MED;
    int unsigned max_errors = 5;

    function void report(severity_e sev, string id, string msg, verbosity_e verb = VERB_LOW,
                         string file = "", int line = 0);
      string text;
      if (sev == SEV_DEBUG && verb > verbosity) return;
      by_sev[sev]++;
      by_id[id] = by_id.exists(id) ? by_id[id] + 1 : 1;
      $sformat(text, "%-7s %s %s", sev.name().substr(4, sev.name().len() - 1), pad({"[", id, "]"}, 12), msg);
      if (file != "") text = {text, $sformatf(" (%s:%0d)", file, line)};
      log_lines.push_back(text);
      if (sev == SEV_ERROR && by_sev[SEV_ERROR] >= max_errors) $display("too many errors");
    endfunction

    function string summary();
      string rows[$];
      severity_e s;
      if (by_sev.first(s))
        do rows.push_back($sformatf("%s:%0d", s.name(), by_sev[s]));
        while (by_sev.next(s));
      foreach (by_id[id]) rows.push_back($sformatf("%s=%0d", id, by_id[id]));
      return join_all_text(rows, " ");
    endfunction
  endclass
endpackage

module tb_enum_string_report;
  import report_fmt_pkg::*;

  report_server srv = new();

  initial begin
    string fields[$], line, word, hex, bin, oct, real_txt;
    link_state_e st;
    verbosity_e v;
    int n, value;
    real r = 3.14159;
    logic [11:0] x = 12'b10xz_0110_1z01;
    struct packed { logic [3:0] hi; logic [3:0] lo; } pair = 8'h5a;
    int unsigned arr [3] = '{1, 2, 3};

    // Every conversion of the format language.
    line = $sformatf("%b %o %d %h %x %c %s %e %f %g %t %m %v %u %z %p %l %%", 8'hA5, 9'o17, -12,
                     16'hbeef, 32'hcafe, 8'h41, "str", r, r, r, $time, x, x, x, arr);
    line = $sformatf("%0b|%8h|%-8d|%08d|%+d|%10.3f|%-10s|%0t|%5.2e", 5, 16'h3f, 42, 42, 7, r, "left", $realtime, r);
    line = $sformatf("%p %0p", pair, arr);
    $swrite(line, "%s=%0d", "count", 3);
    $swriteh(hex, 16'hab);
    $swriteb(bin, 4'b1010);
    $swriteo(oct, 6'o55);
    $sformat(real_txt, "%.2f", r);

    // String methods.
    word = "Link_Training";
    n = word.len();
    word = word.toupper();
    word = word.tolower();
    if (word.compare("link_training") != 0 || word.icompare("LINK_TRAINING") != 0) $error("compare");
    word.putc(0, "L");
    if (word.getc(0) != "L") $error("putc");
    fields = '{"42", "ff", "777", "1010", "2.5e3"};
    value = fields[0].atoi() + fields[1].atohex() + fields[2].atooct() + fields[3].atobin();
    r = fields[4].atoreal();
    word.itoa(value);
    word.hextoa(255);
    word.octtoa(8);
    word.bintoa(5);
    word.realtoa(1.25);
    if (word.substr(0, 0) != "1") $display("realtoa gives %s", word);

    // Parsing a command line into fields.
    split("mode=fast, seed = 7 ,, verbose", ",", fields);
    foreach (fields[i]) fields[i] = trim(fields[i]);
    fields = fields.find(f) with (f != "");
    $display("fields: %s (%0d)", join_all_text(fields), fields.size());
    foreach (fields[i]) begin
      int eq = -1;
      for (int k = 0; k < fields[i].len(); k++) if (fields[i][k] == "=") begin eq = k; break; end
      if (eq > 0) srv.report(SEV_INFO, "ARGS", {trim(fields[i].substr(0, eq - 1)), " -> ",
                                                 trim(fields[i].substr(eq + 1, fields[i].len() - 1))});
    end

    // Enumerations.
    $display("states: %s", state_names());
    st = ST_TRAIN;
    st = st.next(2);
    if (st.name() != "ST_ERR") $error("next(2) gives %s", st.name());
    st = st.prev();
    v = v.first();
    for (int i = 0; i < v.num(); i++, v = v.next())
      srv.report(SEV_DEBUG, "VERB", $sformatf("%s = %0d", v.name(), v), v, `__FILE__, `__LINE__);
    if (!$cast(st, 4'h3)) srv.report(SEV_WARN, "CAST", "4'h3 is no link state");
    st = link_state_e'(4'h8);
    srv.report(SEV_ERROR, "STATE", $sformatf("ended in %s (%b)", st.name(), st));
    $display("%s", srv.summary());
    foreach (srv.log_lines[i]) $display("%3d: %s", i, srv.log_lines[i]);
  end
endmodule

// string concatenations, replications and comparisons; string from byte arrays by cast.
module zs_sf_top;
  string s, t, u;
  byte bytes [4] = '{"a", "b", "c", "d"};
  byte unsigned dyn [];
  typedef byte unsigned zs_bytes_t [];
  bit ok;
  initial begin
    s = "ab";
    t = {s, "-", s};
    u = {3{s}};
    u = {u, {2{"x"}}, t};
    ok = (s == "ab") && (t != u) && (s < t) && ("zz" >= s) && (s inside {"ab", "cd"});
    s = string'(bytes);
    dyn = zs_bytes_t'(t);
    t = string'(dyn);
    case (s)
      "abcd": ok = 1;
      "": ok = 0;
      default: ok = s.len() > 0;
    endcase
    $display("%s %0d %s", {s, t}, u.len(), s.substr(0, 1));
  end
endmodule

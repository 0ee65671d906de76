// A nettype resolved by a static function of a class, nets of it as ports of both
// directions, a net declaration assignment of it, and an interconnect that joins two
// units whose ports are of that nettype.
class zw_n3_rules;
  static function real average(input real d []);
    real s = 0.0;
    foreach (d[i]) s += d[i];
    return d.size() ? s / d.size() : 0.0;
  endfunction
endclass
nettype real zw_n3_avg_t with zw_n3_rules::average;
module zw_n3_src(output zw_n3_avg_t o);
  assign o = 0.5;
endmodule
module zw_n3_dst(input zw_n3_avg_t i, output real seen);
  assign seen = i;
endmodule
module zw_n3_top(output real seen);
  zw_n3_avg_t line = 1.25;
  interconnect link;
  zw_n3_src s1 (.o(line));
  zw_n3_src s2 (.o(link));
  zw_n3_dst d1 (.i(line), .seen(seen));
  zw_n3_dst d2 (.i(link), .seen());
endmodule

// Net aliases: two and more nets in one alias, part- and bit-selects, concatenations of
// nets aliased to a vector, and aliases through ports.
module de_alias_leaf (inout wire [7:0] p, inout wire [3:0] lo, hi);
  alias p = {hi, lo};
endmodule
module de_alias_forms;
  wire [7:0] a, b, c;
  wire [3:0] l, h;
  wire x, y, z;
  alias a = b = c;
  alias a[3:0] = l;
  alias {h, l} = b;
  alias x = y = z;
  alias z = c[7];
  de_alias_leaf u (.p(a), .lo(l), .hi(h));
endmodule

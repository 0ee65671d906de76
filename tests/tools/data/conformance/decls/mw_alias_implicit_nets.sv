// Net aliases whose members are not declared and become implicit nets, as they do on the left
// of a continuous assignment: a whole net aliased to a new name, a chain of three with two
// new names, and a part of a vector aliased to a new scalar and to a declared vector's part.
module mw_alias_implicit_nets (inout wire [3:0] bus, inout wire lo);
  wire a;
  alias a = b;
  alias a = c = d;
  alias bus[0] = lo;
  alias bus[1] = bit1;
  wire [3:0] mirror;
  alias mirror[3:2] = bus[3:2];
endmodule

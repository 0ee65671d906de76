// Which import answers a name: an explicit import over a wildcard one of another package, two
// wildcard imports of one name never used, a local declaration over both, the nearer
// scope's wildcard over a compilation-unit wildcard, a block's import over the unit's, and
// one declaration seen through a package and a package re-exporting it.
package zr_ip_a;
  int x;
  typedef int T;
endpackage

package zr_ip_b;
  int x;
  typedef int T;
endpackage

package zr_ip_re;
  import zr_ip_a::x;
  export zr_ip_a::x;
endpackage

module zr_ip_explicit;
  import zr_ip_a::x;
  import zr_ip_b::*;
  initial x = 1;
endmodule

module zr_ip_unused;
  import zr_ip_a::*;
  import zr_ip_b::*;
  zr_ip_a::T a;
  int y;
endmodule

module zr_ip_local;
  import zr_ip_a::*;
  import zr_ip_b::*;
  int x;
  initial x = 1;
endmodule

module zr_ip_block;
  import zr_ip_a::*;
  initial begin
    import zr_ip_b::*;
    x = 1;
  end
endmodule

module zr_ip_same;
  import zr_ip_a::*;
  import zr_ip_re::*;
  initial x = 2;
endmodule

// Constraint foreach over arrays named through this, super, $root, $unit and a specialised
// class scope, loop-variable lists with empty positions, an if whose branch is an empty set
// and a value range open at both ends (both warned of, though the syntax allows them).
localparam int unsigned cn_fsa_limits [3] = '{1, 2, 3};
package cn_fsa_pkg;
  class tables #(int N = 2);
    static rand bit [3:0] lut [N];
  endclass
endpackage
module cn_fsa_top;
  import cn_fsa_pkg::*;
  bit [7:0] glob [3];
  class base_seq;
    rand bit [7:0] pay [4];
  endclass
  class ext_seq extends base_seq;
    rand bit [7:0] hdr [2];
    rand bit [7:0] grid [2][3];
    rand bit [1:0] cube [2][2][2];
    rand bit on;
    constraint c_this { foreach (this.hdr[i]) hdr[i] != 0; }
    constraint c_super { foreach (super.pay[k]) super.pay[k] < 8'd100; }
    constraint c_root { foreach ($root.cn_fsa_top.glob[j]) hdr[0] != $root.cn_fsa_top.glob[j]; }
    constraint c_skip { foreach (grid[r, ]) grid[r][0] > 1; }
    constraint c_gap { foreach (cube[x, , z]) cube[x][0][z] != 3; }
    constraint c_tail { foreach (cube[u, v, ]) cube[u][v][1] != 0; }
    constraint c_unit { foreach ($unit::cn_fsa_limits[q]) hdr[1] != cn_fsa_limits[q]; }
    constraint c_empty { if (on) { } else { hdr[1] == 1; } }
    constraint c_any { hdr[0] inside {[$:$]}; }
    constraint c_scoped { foreach (tables#(2)::lut[n]) tables#(2)::lut[n] != 4'hF; }
  endclass
  ext_seq s;
  initial begin
    s = new;
    void'(s.randomize());
  end
endmodule

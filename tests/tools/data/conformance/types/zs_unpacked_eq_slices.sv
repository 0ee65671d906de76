// Unpacked arrays compared with ==, assigned from '{default: x}; slices of arrays passed to
// ports and to ref arguments.
module zs_ua_leaf (input logic [7:0] d [0:3], output logic [7:0] q [0:3]);
  assign q = d;
endmodule

module zs_ua_top;
  logic [7:0] mem [0:7], half [0:3], back [0:3];
  int a [4], b [4];
  bit same;
  function automatic int total(ref int v [2]);
    return v[0] + v[1];
  endfunction
  task automatic clear(ref logic [7:0] m [0:3]);
    m = '{default: 8'h00};
  endtask
  zs_ua_leaf u1 (.d(mem[0:3]), .q(back));
  zs_ua_leaf u2 (mem[4:7], half);
  initial begin
    mem = '{default: 8'hff};
    a = '{default: 1};
    b = '{1, 1, 1, 1};
    same = (a == b) && !(a != b);
    same = same && (mem[0:3] == back) && (half[0:1] != back[2:3]);
    void'(total(a[1:2]));
    clear(mem[2:5]);
    a[0:1] = b[2:3];
  end
endmodule

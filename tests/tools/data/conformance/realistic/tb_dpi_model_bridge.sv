// mode: sv2009
// A bridge to a C reference model: imports of every kind (pure functions, context tasks and
// functions, open arrays of one and two dimensions, chandle handles, strings in and out, bit
// and logic vectors, structures, reals, imports named apart from their C symbol), exports of
// functions and tasks the C side calls back, a handle owned by a class, and the model driven
// from a module with its results compared.
package dmb_pkg;
  typedef struct packed {
    bit [7:0]  op;
    bit [15:0] a, b;
  } dmb_cmd_t;

  typedef struct {
    int    code;
    real   ratio;
    string text;
  } dmb_status_t;

  import "DPI-C" pure function int dmb_add(input int a, input int b);
  import "DPI-C" pure function real dmb_scale(input real x, input real k);
  import "DPI-C" function chandle dmb_open(input string cfg, input int unsigned depth);
  import "DPI-C" function void dmb_close(input chandle h);
  import "DPI-C" context function int dmb_step(input chandle h, input dmb_cmd_t cmd, output bit [31:0] res);
  import "DPI-C" context task dmb_run(input chandle h, input int cycles);
  import "DPI-C" function void dmb_fill(input chandle h, output byte buffer []);
  import "DPI-C" function int dmb_sum(input int values [], input int n);
  import "DPI-C" function void dmb_matrix(inout int m [][], input int rows, input int cols);
  import "DPI-C" function void dmb_logic_io(input logic [63:0] in_v, output logic [63:0] out_v);
  import "DPI-C" function string dmb_name(input chandle h);
  import "DPI-C" function void dmb_status(input chandle h, output dmb_status_t st);
  import "DPI-C" dmb_c_seed = function void dmb_set_seed(input int unsigned seed);
  import "DPI-C" function bit dmb_ready(input chandle h);
  import "DPI-C" function void dmb_bits(input bit [127:0] wide, output bit [7:0] parity [16]);
  import "DPI-C" function longint unsigned dmb_time();
  import "DPI-C" function shortint dmb_narrow(input byte unsigned u, input shortint s);
  import "DPI-C" function void dmb_vec_open(input bit [7:0] v [], input logic [3:0] l []);

  export "DPI-C" function dmb_sv_log;
  export "DPI-C" dmb_sv_wait_c = task dmb_sv_wait;
  export "DPI-C" function dmb_sv_lookup;

  int unsigned dmb_log_count;
  bit [31:0] dmb_table [int];

  function void dmb_sv_log(input int level, input string msg);
    dmb_log_count++;
    if (level > 1) $display("[C:%0d] %s", level, msg);
  endfunction

  task dmb_sv_wait(input int unsigned ns);
    #(ns * 1ns);
  endtask

  function int dmb_sv_lookup(input int key, output bit [31:0] value);
    if (!dmb_table.exists(key)) return 0;
    value = dmb_table[key];
    return 1;
  endfunction

  class dmb_model;
    local chandle m_h;
    string name;

    function new(string cfg, int unsigned depth = 16);
      m_h = dmb_open(cfg, depth);
      if (m_h == null) $fatal(1, "model did not open with %s", cfg);
      name = dmb_name(m_h);
    endfunction

    function void close();
      if (m_h != null) dmb_close(m_h);
      m_h = null;
    endfunction

    function bit [31:0] step(dmb_cmd_t cmd);
      bit [31:0] r;
      if (dmb_step(m_h, cmd, r) != 0) $error("model step failed for op %0h", cmd.op);
      return r;
    endfunction

    task run(int cycles);
      dmb_run(m_h, cycles);
    endtask

    function int checksum(ref byte data []);
      int vals [];
      dmb_fill(m_h, data);
      vals = new[data.size()];
      foreach (data[i]) vals[i] = data[i];
      return dmb_sum(vals, vals.size());
    endfunction

    function bit ready();
      return m_h != null && dmb_ready(m_h);
    endfunction

    function dmb_status_t status();
      dmb_status(m_h, status);
    endfunction
  endclass
endpackage

module dmb_dut (input logic clk, input dmb_pkg::dmb_cmd_t cmd, output logic [31:0] res);
  always_ff @(posedge clk)
    case (cmd.op)
      8'h01: res <= cmd.a + cmd.b;
      8'h02: res <= cmd.a - cmd.b;
      8'h03: res <= cmd.a * cmd.b;
      default: res <= {cmd.a, cmd.b};
    endcase
endmodule

module dmb_tb;
  import dmb_pkg::*;
  logic clk = 0;
  dmb_cmd_t cmd;
  logic [31:0] res;
  dmb_dut dut (.*);
  always #5 clk = ~clk;

  initial begin
    dmb_model m;
    byte buffer [] = new[32];
    int mat [][];
    logic [63:0] lv;
    bit [7:0] par [16];
    dmb_status_t st;
    dmb_set_seed(32'd12345);
    m = new("ref.cfg");
    dmb_table[3] = 32'hcafe;
    mat = new[3];
    foreach (mat[r]) mat[r] = new[4];
    dmb_matrix(mat, 3, 4);
    dmb_logic_io(64'hx0z1_0000_ffff_1234, lv);
    dmb_bits({4{32'h0123_4567}}, par);
    dmb_vec_open('{8'h1, 8'h2}, '{4'hx, 4'h3});
    $display("sum %0d, add %0d, scale %f, t=%0d, n=%0d", m.checksum(buffer), dmb_add(2, 3),
             dmb_scale(1.5, 2.0), dmb_time(), dmb_narrow(8'hff, -16'sd3));
    repeat (8) begin
      cmd = '{op: $urandom_range(1, 4), a: $urandom, b: $urandom};
      @(posedge clk);
      #1;
      if (res !== m.step(cmd)) $error("mismatch op %0h: %h", cmd.op, res);
    end
    fork
      m.run(100);
      wait (m.ready());
    join
    st = m.status();
    $display("%s: code %0d ratio %.2f %s, %0d logs", m.name, st.code, st.ratio, st.text, dmb_log_count);
    m.close();
    $finish;
  end
endmodule

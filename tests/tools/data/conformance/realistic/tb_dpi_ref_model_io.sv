// A test bench that checks a design against a C reference model: imports of context, pure and
// plain functions and tasks with open arrays, chandles, strings and packed vectors; exports of
// functions and tasks the C side calls back; and a handle class that owns a C-side object.
package refmodel_dpi_pkg;
  typedef struct packed {
    bit [7:0]  opcode;
    bit [23:0] operand;
  } instr_t;

  import "DPI-C" context function chandle rm_create(input string cfg_path, input int seed);
  import "DPI-C" context function void rm_destroy(input chandle h);
  import "DPI-C" function int rm_step(input chandle h, input instr_t ins, output bit [31:0] result);
  import "DPI-C" pure function int unsigned rm_crc32(input byte unsigned data[], input int unsigned n);
  import "DPI-C" pure function real rm_fixed_to_real(input bit [31:0] v, input int frac_bits);
  import "DPI-C" function void rm_fill(inout int unsigned words[], input int unsigned pattern);
  import "DPI-C" function void rm_matrix(input shortint m[][], output longint sum);
  import "DPI-C" context task rm_wait_cycles(input int n);
  import "DPI-C" function string rm_version();
  import "DPI-C" rm_log_level = function int set_c_log_level(input int level);
  import "DPI-C" function void rm_bits(input logic [63:0] v4, output bit [127:0] wide, input bit [3:0] nib[]);

  export "DPI-C" function sv_note;
  export "DPI-C" task sv_delay;
  export "DPI-C" sv_peek_reg = function peek_reg;

  int unsigned regs [string];
  int unsigned notes;

  function void sv_note(input string msg, input int level);
    notes++;
    if (level > 1) $display("[C] %s", msg);
  endfunction

  task sv_delay(input int unsigned ns);
    #(ns * 1ns);
  endtask

  function int unsigned peek_reg(input string name);
    return regs.exists(name) ? regs[name] : 32'hdead_beef;
  endfunction

  // Owns one C-side model: made in the constructor, released once.
  class ref_model;
    local chandle m_h;
    local bit m_alive;
    int unsigned steps;

    function new(string cfg_path = "", int seed = 1);
      m_h = rm_create(cfg_path, seed);
      m_alive = m_h != null;
    endfunction

    function bit alive();
      return m_alive;
    endfunction

    function int step(instr_t ins, output bit [31:0] result);
      if (!m_alive) return -1;
      steps++;
      return rm_step(m_h, ins, result);
    endfunction

    function void release_model();
      if (m_alive) rm_destroy(m_h);
      m_alive = 0;
      m_h = null;
    endfunction
  endclass
endpackage

module alu_dut (input logic clk, input logic [31:0] ins, output logic [31:0] res);
  always_ff @(posedge clk)
    case (ins[31:24])
      8'h01: res <= res + ins[23:0];
      8'h02: res <= res - ins[23:0];
      8'h03: res <= res ^ ins[23:0];
      default: res <= res;
    endcase
endmodule

module tb_dpi_ref_model_io;
  import refmodel_dpi_pkg::*;

  logic clk = 0;
  always #5 clk = ~clk;
  logic [31:0] ins, res;
  alu_dut dut (.clk, .ins, .res);

  initial begin
    ref_model model;
    instr_t program_q[$];
    byte unsigned payload[];
    int unsigned words[8];
    shortint mat[2][3];
    longint msum;
    bit [31:0] expected;
    bit [127:0] wide;
    bit [3:0] nibbles[4] = '{4'h1, 4'h2, 4'h3, 4'h4};
    int errors;

    $display("reference model %s", rm_version());
    void'(set_c_log_level(2));
    model = new("alu.cfg", 17);
    if (!model.alive()) $fatal(1, "no reference model");
    regs["acc"] = 0;

    repeat (16) program_q.push_back('{opcode: 8'($urandom_range(3, 1)), operand: 24'($urandom)});
    foreach (program_q[i]) begin
      ins = program_q[i];
      @(posedge clk);
      #1;
      if (model.step(program_q[i], expected) != 0) $error("model refused step %0d", i);
      regs["acc"] = expected;
      if (res !== expected) begin
        errors++;
        $error("step %0d: %s %h gives %h, model %h", i, program_q[i].opcode == 1 ? "add" : "other",
               program_q[i].operand, res, expected);
      end
    end

    payload = new[64];
    foreach (payload[i]) payload[i] = i * 3;
    $display("crc %08h, fixed %f", rm_crc32(payload, payload.size()), rm_fixed_to_real(32'h0001_8000, 16));
    rm_fill(words, 32'ha5a5_0000);
    foreach (mat[r, c]) mat[r][c] = shortint'(r * 10 + c);
    rm_matrix(mat, msum);
    rm_bits(64'hx0f0_1234_zzzz_0001, wide, nibbles);
    rm_wait_cycles(3);
    model.release_model();
    $display("%0d errors, %0d notes from C, %0d steps", errors, notes, model.steps);
    $finish;
  end
endmodule

// A co-simulation bench against a C model: imported context functions and tasks the model
// uses to call back into exported routines, chandle sessions, open arrays of several
// shapes, string and struct arguments, time read back by the model through an export,
// a scoreboard of model replies held in a queue, and a DPI call inside an assertion action.
package s43_cosim_pkg;
  typedef struct packed {
    logic [3:0] op;
    logic [11:0] arg;
  } cmd_t;

  import "DPI-C" context function chandle s43_model_open(input string cfg, input int seed);
  import "DPI-C" context function void s43_model_close(input chandle m);
  import "DPI-C" context task s43_model_run(input chandle m, input int cycles);
  import "DPI-C" function int s43_model_push(input chandle m, input cmd_t c);
  import "DPI-C" function int s43_model_pull(input chandle m, output int unsigned reply);
  import "DPI-C" function void s43_model_bulk(input chandle m, input bit [15:0] words [], output int accepted);
  import "DPI-C" function void s43_model_matrix(input chandle m, inout int cells [][]);
  import "DPI-C" pure function int unsigned s43_crc32(input byte unsigned bytes [], input int unsigned n);
  import "DPI-C" function string s43_model_version();
  import "DPI-C" s43_log_level = function int s43_model_log_level(input int level);
endpackage

module s43_cosim_dut (input logic clk, rst_n, input s43_cosim_pkg::cmd_t cmd, input logic cmd_valid,
                      output logic [31:0] reply, output logic reply_valid);
  import s43_cosim_pkg::*;
  logic [31:0] acc;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      acc <= '0;
      reply_valid <= 1'b0;
    end else begin
      reply_valid <= cmd_valid;
      if (cmd_valid)
        unique case (cmd.op)
          4'h0: acc <= '0;
          4'h1: acc <= acc + cmd.arg;
          4'h2: acc <= acc - cmd.arg;
          4'h3: acc <= acc ^ {20'h0, cmd.arg};
          default: acc <= acc;
        endcase
    end
  assign reply = acc;
endmodule

module tb_s43_dpi_cosim;
  import s43_cosim_pkg::*;
  logic clk = 0, rst_n = 0, cmd_valid = 0, reply_valid;
  cmd_t cmd;
  logic [31:0] reply;
  always #5 clk = ~clk;
  s43_cosim_dut dut (.*);

  export "DPI-C" function s43_sv_time;
  export "DPI-C" function s43_sv_note;
  export "DPI-C" task s43_sv_wait;
  export "DPI-C" s43_sv_peek_reply = function sv_peek_reply;

  chandle model;
  int unsigned expected [$];
  int unsigned mismatches, compared;
  byte unsigned stream [];
  int grid [4][4];
  bit [15:0] words [];

  function longint unsigned s43_sv_time();
    return $time;
  endfunction

  function void s43_sv_note(input string msg, input int level);
    if (level > 1) $display("[%0t] model: %s", $time, msg);
  endfunction

  task s43_sv_wait(input int cycles);
    repeat (cycles) @(posedge clk);
  endtask

  function int unsigned sv_peek_reply();
    return reply;
  endfunction

  a_reply_known : assert property (@(posedge clk) disable iff (!rst_n) reply_valid |-> !$isunknown(reply))
    else s43_sv_note($sformatf("unknown reply %h", reply), 2);

  task automatic send(cmd_t c);
    int unsigned r;
    @(negedge clk);
    cmd = c;
    cmd_valid = 1'b1;
    if (s43_model_push(model, c) != 0) $error("model refused %p", c);
    @(negedge clk);
    cmd_valid = 1'b0;
    if (s43_model_pull(model, r) == 0) expected.push_back(r);
  endtask

  always @(posedge clk)
    if (reply_valid && expected.size() != 0) begin
      int unsigned e;
      #1 e = expected.pop_front();
      compared++;
      if (reply !== e) begin
        mismatches++;
        $display("reply %08h expected %08h", reply, e);
      end
    end

  initial begin
    int seed = 7, accepted;
    string cfg;
    void'($value$plusargs("SEED=%d", seed));
    cfg = $sformatf("acc32 seed=%0d", seed);
    model = s43_model_open(cfg, seed);
    if (model == null) $fatal(1, "model did not open (%s)", s43_model_version());
    void'(s43_model_log_level(1));
    repeat (2) @(posedge clk);
    rst_n = 1'b1;
    for (int i = 0; i < 20; i++) begin
      cmd_t c;
      c.op = 4'($urandom_range(0, 4));
      c.arg = 12'($urandom);
      send(c);
    end
    words = new [8];
    foreach (words[i]) words[i] = 16'(i * 3);
    s43_model_bulk(model, words, accepted);
    foreach (grid[r, c]) grid[r][c] = r * 4 + c;
    s43_model_matrix(model, grid);
    stream = new [words.size() * 2];
    foreach (words[i]) {stream[2 * i], stream[2 * i + 1]} = words[i];
    $display("bulk accepted %0d crc %08h", accepted, s43_crc32(stream, stream.size()));
    s43_model_run(model, 10);
    s43_model_close(model);
    $display("%0d compared, %0d mismatches", compared, mismatches);
    $finish;
  end
endmodule

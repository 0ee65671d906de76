// A module-based UART testbench without classes: the interface carries the bit-level tasks
// and a clocking block, stimulus comes from std::randomize, randcase and randsequence in
// tasks, a checker bound to the receiver checks framing, a covergroup with sample arguments
// follows the frames, and a watchdog thread is killed at the end.
interface uxq_line_if (input logic clk);
  logic tx = 1'b1;
  logic rx;
  int unsigned bit_cycles = 16;

  clocking cb @(posedge clk);
    output tx;
    input rx;
  endclocking

  task automatic send_bit(input logic b);
    cb.tx <= b;
    repeat (bit_cycles) @(cb);
  endtask

  task automatic send_frame(input logic [7:0] data, input bit parity_on, input bit bad_stop = 0);
    send_bit(1'b0);
    for (int i = 0; i < 8; i++) send_bit(data[i]);
    if (parity_on) send_bit(^data);
    send_bit(!bad_stop);
  endtask
endinterface

module uxq_rx #(parameter int unsigned DIV = 16) (
    input logic clk, rst_n, line,
    output logic [7:0] data, output logic valid, frame_err);
  typedef enum logic [1:0] { IDLE, START, BITS, STOP } st_e;
  st_e st;
  logic [3:0] idx;
  logic [$clog2(DIV):0] cnt;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      st <= IDLE;
      valid <= 1'b0;
      frame_err <= 1'b0;
      cnt <= '0;
      idx <= '0;
    end else begin
      valid <= 1'b0;
      unique case (st)
        IDLE : if (!line) begin st <= START; cnt <= '0; end
        START : if (cnt == DIV / 2 - 1) begin st <= BITS; cnt <= '0; idx <= '0; end else cnt <= cnt + 1;
        BITS : if (cnt == DIV - 1) begin
                 cnt <= '0;
                 data[idx] <= line;
                 if (idx == 7) st <= STOP; else idx <= idx + 1;
               end else cnt <= cnt + 1;
        STOP : if (cnt == DIV - 1) begin
                 st <= IDLE;
                 valid <= line;
                 frame_err <= !line;
               end else cnt <= cnt + 1;
      endcase
    end
endmodule

checker uxq_frame_checker (logic clk, logic rst_n, logic valid, logic frame_err, logic [7:0] data);
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);
  a_exclusive : assert property (!(valid && frame_err));
  a_pulse : assert property (valid |=> !valid);
  a_known : assert property (valid |-> !$isunknown(data));
  c_err : cover property (frame_err ##[1:$] valid);
endchecker

bind uxq_rx uxq_frame_checker u_frame_chk (clk, rst_n, valid, frame_err, data);

module tb_s42_uart_module_bench;
  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;

  uxq_line_if line (clk);
  logic [7:0] rx_data;
  logic rx_valid, rx_err;
  uxq_rx #(.DIV(16)) dut (.clk, .rst_n, .line(line.tx), .data(rx_data), .valid(rx_valid), .frame_err(rx_err));

  logic [7:0] sent_q [$];
  int unsigned frames, errors, bad_frames;
  process watchdog;

  covergroup cg_frames with function sample(logic [7:0] d, bit err);
    cp_class : coverpoint d {
      bins zero = {8'h00};
      bins ones = {8'hff};
      bins ascii[4] = {[8'h20:8'h7e]};
      bins other = default;
    }
    cp_err : coverpoint err;
    cp_msb : coverpoint d[7] iff (!err);
    x_err : cross cp_class, cp_err { ignore_bins no_err_default = binsof(cp_class.other) && binsof(cp_err) intersect {1}; }
  endgroup
  cg_frames cov = new;

  task automatic send_random(input bit allow_bad);
    logic [7:0] b;
    bit bad;
    if (!std::randomize(b, bad) with { allow_bad == 0 -> bad == 0; bad dist { 0 := 9, 1 := 1 }; })
      $error("randomize");
    if (!bad) sent_q.push_back(b);
    else bad_frames++;
    line.send_frame(b, 1'b0, bad);
  endtask

  task automatic send_text(input string s);
    foreach (s[i]) begin
      sent_q.push_back(s[i]);
      line.send_frame(s[i], 1'b0);
    end
  endtask

  task automatic traffic(int n);
    repeat (n)
      randcase
        6 : send_random(0);
        1 : send_random(1);
        2 : send_text($sformatf("%0d", frames));
        1 : begin
          sent_q.push_back(8'h00);
          line.send_frame(8'h00, 1'b0);
        end
      endcase
  endtask

  always @(posedge clk) if (rx_valid || rx_err) begin
    cov.sample(rx_data, rx_err);
    if (rx_valid) begin
      frames++;
      if (sent_q.size() == 0) begin
        errors++;
        $error("unexpected frame %02h", rx_data);
      end else if (sent_q[0] != rx_data) begin
        errors++;
        $error("frame %0d: expected %02h got %02h", frames, sent_q[0], rx_data);
        void'(sent_q.pop_front());
      end else void'(sent_q.pop_front());
    end
  end

  initial begin
    fork
      begin
        watchdog = process::self();
        #50ms $fatal(1, "watchdog");
      end
    join_none
    repeat (4) @(posedge clk);
    rst_n = 1;
    randsequence (session)
      session : preamble body(3) := 1 | preamble body(1) := 3;
      preamble : { send_text("OK"); };
      body (int n) : { traffic(n * 5); };
    endsequence
    repeat (40) @(posedge clk);
    watchdog.kill();
    $display("frames %0d errors %0d bad %0d left %0d coverage %0.1f", frames, errors, bad_frames, sent_q.size(),
             cov.get_coverage());
    $finish;
  end
endmodule

// A vector-driven testbench of a filter against a C reference model: plusargs choose the
// files and seed, vectors are read with $fscanf and $readmemh, results go to a log with
// formatted writes, the model is reached through imported context functions with a chandle,
// and the model calls back into exported tasks.
module cdx_fir #(parameter int TAPS = 4, parameter int W = 12) (
    input logic clk, rst_n, in_valid,
    input logic signed [W-1:0] in_sample,
    output logic out_valid,
    output logic signed [2*W+1:0] out_sample);
  logic signed [W-1:0] coeff [TAPS];
  logic signed [W-1:0] taps [TAPS];
  initial $readmemh("cdx_coeff.hex", coeff, 0, TAPS - 1);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      foreach (taps[i]) taps[i] <= '0;
      out_valid <= 1'b0;
    end else begin
      out_valid <= in_valid;
      if (in_valid) begin
        taps[0] <= in_sample;
        for (int i = 1; i < TAPS; i++) taps[i] <= taps[i - 1];
      end
    end
  always_comb begin
    out_sample = '0;
    foreach (taps[i]) out_sample += taps[i] * coeff[i];
  end
endmodule

module tb_s42_dpi_vector_model;
  import "DPI-C" context function chandle cdx_model_new(input string name, input int taps);
  import "DPI-C" context function int cdx_model_step(input chandle m, input int sample, output longint result);
  import "DPI-C" function void cdx_model_free(input chandle m);
  import "DPI-C" pure function int cdx_crc(input byte data [], input int len);
  import "DPI-C" context task cdx_model_sync(input chandle m, input int cycles);
  export "DPI-C" function cdx_log;
  export "DPI-C" task cdx_wait_cycles;

  localparam int TAPS = 4, W = 12;
  logic clk = 0, rst_n = 0, in_valid = 0, out_valid;
  logic signed [W-1:0] in_sample;
  logic signed [2*W+1:0] out_sample;
  cdx_fir #(TAPS, W) dut (.*);
  always #5 clk = ~clk;

  chandle model;
  int log_fd, vec_fd, mismatches, lines;
  string vec_file = "cdx_vectors.txt", log_file, tag;
  int seed = 1;
  longint expected_q [$];
  byte history [];
  logic [W-1:0] preload [0:255];
  int depth [string];

  function void cdx_log(input string msg);
    $fdisplay(log_fd, "[%0t] model: %s", $time, msg);
  endfunction

  task cdx_wait_cycles(input int n);
    repeat (n) @(posedge clk);
  endtask

  function automatic string hex_line(input int idx, input logic signed [2*W+1:0] v, input longint e);
    return $sformatf("%4d got=%h (%0d) expect=%0h %s", idx, v, v, e, v == e ? "ok" : "MISMATCH");
  endfunction

  task automatic feed(input int sample);
    longint r;
    @(negedge clk);
    in_valid = 1;
    in_sample = sample;
    if (cdx_model_step(model, sample, r) != 0) $error("model step failed");
    expected_q.push_back(r);
    history = new[history.size() + 1] (history);
    history[history.size() - 1] = byte'(sample);
    @(negedge clk);
    in_valid = 0;
  endtask

  always @(posedge clk) if (out_valid && expected_q.size() > 0) begin
    longint e = expected_q.pop_front();
    lines++;
    $fwrite(log_fd, "%s\n", hex_line(lines, out_sample, e));
    if (out_sample != e) mismatches++;
  end

  initial begin
    int code, a, b, n;
    string word;
    if ($value$plusargs("vectors=%s", vec_file)) $display("vectors from %s", vec_file);
    if (!$value$plusargs("log=%s", log_file)) log_file = "cdx_run.log";
    void'($value$plusargs("seed=%d", seed));
    tag = $test$plusargs("quiet") ? "q" : "v";
    $timeformat(-9, 1, " ns", 10);
    log_fd = $fopen(log_file, "w");
    if (log_fd == 0) $fatal(1, "cannot open %s", log_file);
    $dumpfile("cdx.vcd");
    $dumpvars(1, tb_s42_dpi_vector_model);
    model = cdx_model_new("fir", TAPS);
    if (model == null) $fatal(1, "no model");
    $readmemh("cdx_preload.hex", preload);
    repeat (2) @(posedge clk);
    rst_n = 1;
    cdx_model_sync(model, 2);

    vec_fd = $fopen(vec_file, "r");
    while (vec_fd && !$feof(vec_fd)) begin
      code = $fscanf(vec_fd, "%s %d %h\n", word, a, b);
      if (code == 3) begin
        depth[word]++;
        case (word)
          "S" : feed(a);
          "R" : repeat (a) feed(b);
          "P" : for (int i = a; i < a + b && i < 256; i++) feed(preload[i]);
          default : $fdisplay(log_fd, "skipped %s", word);
        endcase
      end else if (code == 0) begin
        n = $fgets(word, vec_fd);
        $fdisplay(log_fd, "comment: %s", word.substr(0, word.len() - 2));
      end
    end
    if (vec_fd) $fclose(vec_fd);
    else repeat (20) feed($urandom(seed) % (1 << (W - 1)));

    wait (expected_q.size() == 0);
    repeat (TAPS + 2) @(posedge clk);
    foreach (depth[k]) $fdisplay(log_fd, "%-4s %5d", k, depth[k]);
    $fdisplay(log_fd, "crc %08h lines %0d mismatches %0d at %t", cdx_crc(history, history.size()), lines, mismatches, $realtime);
    cdx_model_free(model);
    $fclose(log_fd);
    if (mismatches != 0) $error("%0d mismatches (%s)", mismatches, tag);
    $finish(mismatches == 0 ? 0 : 1);
  end
endmodule

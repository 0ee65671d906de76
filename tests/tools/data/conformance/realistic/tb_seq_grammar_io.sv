// A program-driven test of a small command processor: an interface with a clocking block whose
// skews differ per signal, tasks that wait in cycles with ##, stimulus from a weighted grammar
// with randsequence and randcase, a C model reached through DPI context tasks that call back
// into exported functions, string handling and formatted output to files, memory images loaded
// over address ranges, and threads started with fork and ended by disable fork.
interface sgi_bus (input logic clk);
  logic        valid, ready;
  logic [7:0]  cmd;
  logic [15:0] arg;
  logic [15:0] result;
  logic        done;

  clocking drv @(posedge clk);
    default input #1step output #2;
    output valid, cmd, arg;
    input ready;
    input #0 done;
    input #3 result;
  endclocking

  clocking mon @(negedge clk);
    input valid, ready, cmd, arg, result, done;
  endclocking

  modport tb (clocking drv, clocking mon, input clk);
  modport dut (input clk, valid, cmd, arg, output ready, result, done);
endinterface

module sgi_dut (sgi_bus.dut bus);
  logic [15:0] acc;
  logic [1:0]  busy;
  assign bus.ready = busy == 0;
  always_ff @(posedge bus.clk) begin
    bus.done <= 1'b0;
    if (busy != 0) begin
      busy <= busy - 1'b1;
      bus.done <= busy == 1;
    end else if (bus.valid) begin
      busy <= 2'd2;
      unique case (bus.cmd)
        8'h01: acc <= bus.arg;
        8'h02: acc <= acc + bus.arg;
        8'h03: acc <= acc ^ bus.arg;
        default: acc <= acc;
      endcase
    end
  end
  assign bus.result = acc;
endmodule

program automatic sgi_test (sgi_bus.tb bus);
  import "DPI-C" context task sgi_model_step(input byte unsigned cmd, input shortint unsigned arg,
                                              output shortint unsigned expect_value);
  import "DPI-C" pure function int sgi_model_checksum(input int unsigned words[]);
  export "DPI-C" function sgi_log;
  export "DPI-C" task sgi_wait_cycles;

  default clocking tick @(posedge bus.clk);
  endclocking

  string log_lines [$];
  int log_fd;
  bit [15:0] image [0:63];
  int unsigned sent, errors;

  function void sgi_log(input string msg);
    log_lines.push_back(msg);
    if (log_fd != 0) $fwrite(log_fd, "%0t %s\n", $time, msg);
  endfunction

  task sgi_wait_cycles(input int n);
    repeat (n) @(bus.drv);
  endtask

  task send(byte unsigned cmd, shortint unsigned arg);
    shortint unsigned model;
    @(bus.drv iff bus.drv.ready);
    bus.drv.valid <= 1'b1;
    bus.drv.cmd <= cmd;
    bus.drv.arg <= arg;
    ##1 bus.drv.valid <= 1'b0;
    sgi_model_step(cmd, arg, model);
    @(bus.drv iff bus.drv.done);
    ##1;
    if (bus.drv.result !== model) begin
      errors++;
      sgi_log($sformatf("cmd %02h arg %04h: got %h, model %h", cmd, arg, bus.drv.result, model));
    end
    sent++;
  endtask

  // A grammar of command streams: loads start a burst of arithmetic, with weights and a
  // repeat count chosen at random.
  task run_grammar(int unsigned bursts);
    shortint unsigned value;
    randsequence (stream)
      stream : repeat (bursts) burst;
      burst : load ops := 3 | load := 1;
      load : { value = $urandom; send(8'h01, value); };
      ops : op | op op | op op op;
      op : add := 2 | xor_op := 1 | { if (sent % 7 == 0) break; } nop;
      add : { send(8'h02, $urandom_range(1, 255)); };
      xor_op : { send(8'h03, 16'h5A5A); };
      nop : { send(8'hFF, 0); };
    endsequence
  endtask

  function string describe(int unsigned n);
    string s, word;
    s = $sformatf("%0d", n);
    word = (n == 1) ? "command" : "commands";
    s = {s, " ", word};
    if (s.len() > 12) s = s.substr(0, 11);
    return s.toupper();
  endfunction

  initial begin
    string name, line;
    int unsigned words [];
    int code;

    if (!$value$plusargs("sgi_log=%s", name)) name = "sgi_test.log";
    log_fd = $fopen(name, "w");
    $readmemh("sgi_image.hex", image, 16, 47);
    $readmemh("sgi_image.hex", image, 63, 48);
    words = new[64];
    foreach (image[i]) words[i] = image[i];
    code = sgi_model_checksum(words);
    line = $sformatf("%s|%8s|%-8s|%h|%o|%b|%e|%5.2f|%c|%%", "x", "right", "left", 16'hBEEF, 8'o17,
                     4'b1010, 1.5e3, 3.14159, 8'h41);
    $display(line);
    $display("%m: checksum %0d", code);
    $write("%t ", $realtime);
    $strobe("%0d sent", sent);
    if (line.compare("x") > 0 && line.icompare("X") > 0) sgi_log(line.substr(0, 1));
    void'(name.atoi());
    name.itoa(sent);
    name = {name, ".", "done"};

    bus.drv.valid <= 1'b0;
    ##2;
    fork
      run_grammar(6);
      begin
        ##400;
        sgi_log("timeout");
      end
    join_any
    disable fork;

    repeat (20) begin
      randcase
        4: send(8'h02, 1);
        2: send(8'h03, $urandom);
        sent % 3: send(8'h01, 0);
        0: send(8'h00, 0);
      endcase
    end

    fork
      begin : watchdog
        bus.drv.valid <= 1'b0;
        sgi_wait_cycles(10);
      end
      begin
        for (int i = 0; i < 4; i++) send(8'h02, i);
      end
    join
    sgi_log(describe(sent));
    $fdisplay(log_fd, "errors: %0d of %0d", errors, sent);
    $fclose(log_fd);
    foreach (log_lines[i]) $display("[%0d] %s", i, log_lines[i]);
  end

  final $display("%s, %0d errors", describe(sent), errors);
endprogram

module tb_seq_grammar_io;
  logic clk = 0;
  always #5 clk = ~clk;
  sgi_bus bus (clk);
  sgi_dut dut (bus.dut);
  sgi_test test (bus.tb);
endmodule

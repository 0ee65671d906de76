// A protocol engine whose state machine steps through its enum with the enum methods, names
// its states for a trace through .name(), sizes a histogram with .num() and classifies
// opcodes with inside over arrays of constants and ranges.
package ew_types_pkg;
  typedef enum logic [2:0] {
    Idle    = 3'd0,
    Header  = 3'd1,
    Payload = 3'd2,
    Crc     = 3'd3,
    Tail    = 3'd5,
    Abort   = 3'd7
  } phase_e;

  typedef enum byte unsigned {OpNop = 8'h00, OpRead = 8'h10, OpWrite = 8'h11, OpFlush = 8'h20,
                              OpReset = 8'hff} op_e;

  localparam int NumPhases = 6;
  localparam byte unsigned DataOps [3] = '{8'h10, 8'h11, 8'h12};
  localparam int unsigned  LongLens [] = '{64, 128, 256};

  // The phase after p in declaration order, wrapping to the first after the last.
  function automatic phase_e next_phase(phase_e p);
    phase_e n = p.next();
    return (p == p.last()) ? p.first() : n;
  endfunction

  // How many phases come before p.
  function automatic int unsigned phase_index(phase_e p);
    phase_e q = p.first();
    int unsigned i = 0;
    while (q != p && i < q.num()) begin
      q = q.next();
      i++;
    end
    return i;
  endfunction

  function automatic bit is_data_op(byte unsigned op);
    return op inside {DataOps};
  endfunction

  function automatic bit is_long(int unsigned len);
    return len inside {LongLens, [512:1024]};
  endfunction

  function automatic string phase_label(phase_e p);
    string s = p.name();
    if (s == "") s = $sformatf("phase_%0d", int'(p));
    return s;
  endfunction
endpackage

module ew_engine
  import ew_types_pkg::*;
(
  input  logic       clk,
  input  logic       rst_n,
  input  logic       valid,
  input  logic [7:0] byte_in,
  input  logic [9:0] len_in,
  output phase_e     phase,
  output logic       data_op,
  output logic       long_frame,
  output logic [7:0] visits [NumPhases]
);
  phase_e phase_q, phase_d;
  logic [9:0] left_q;

  always_comb begin
    phase_d = phase_q;
    unique case (phase_q)
      Idle:    if (valid) phase_d = Header;
      Header:  phase_d = (byte_in inside {OpNop, OpFlush}) ? Tail : next_phase(phase_q);
      Payload: if (left_q == 0) phase_d = phase_q.next();
      Crc:     phase_d = phase_q.next(2);
      Tail:    phase_d = Idle;
      Abort:   phase_d = phase_q.first();
    endcase
    if (valid && byte_in == OpReset) phase_d = Abort;
  end

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      phase_q <= Idle;
      left_q <= '0;
      foreach (visits[i]) visits[i] <= '0;
    end else begin
      phase_q <= phase_d;
      if (phase_q == Header) left_q <= len_in;
      else if (left_q != 0) left_q <= left_q - 1'b1;
      if (phase_d != phase_q) visits[phase_index(phase_d)] <= visits[phase_index(phase_d)] + 1'b1;
    end
  end

  assign phase = phase_q;
  assign data_op = is_data_op(byte_in);
  assign long_frame = is_long(32'(len_in));

  // Simulation trace of each change by state name.
  always @(posedge clk)
    if (rst_n && phase_d != phase_q)
      $display("%t %m: %s -> %s", $time, phase_label(phase_q), phase_label(phase_d));

  // Every named phase is reachable from Idle in at most .num() steps.
  initial begin
    phase_e p = Idle;
    for (int n = 0; n < p.num(); n++) p = next_phase(p);
    assert (p == Idle) else $error("the phase walk does not return to %s", Idle.name());
  end
endmodule

module ew_top (input logic clk, rst_n, valid, input logic [7:0] b, output logic [2:0] ph);
  import ew_types_pkg::*;
  phase_e p;
  logic d, l;
  logic [7:0] v [6];
  ew_engine u_eng (.clk, .rst_n, .valid, .byte_in(b), .len_in({2'b0, b}), .phase(p), .data_op(d),
                   .long_frame(l), .visits(v));
  assign ph = p;
endmodule

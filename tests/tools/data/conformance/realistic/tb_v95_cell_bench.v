// mode: v95
// A Verilog-1995 library cell and the bench that characterises it: a resettable flip-flop
// built on a user primitive with an initial value and edge rows, specify paths with
// rise/fall and min:typ:max delays, path pulse limits, timing checks with notifiers and
// conditioned events, and a bench with a named parallel block ended by disable, force and
// release of an internal net, memory images, multichannel output and waveform dumps.
`timescale 1ns / 100ps
`celldefine
module v95c_dffr (Q, QN, D, CK, RN);
  output Q, QN;
  input D, CK, RN;
  reg notifier;
  wire q_int;

  v95c_udp_dffr u0 (q_int, D, CK, RN, notifier);
  buf (Q, q_int);
  not (QN, q_int);

  specify
    specparam tplh$CK$Q = 0.25, tphl$CK$Q = 0.30;
    specparam PATHPULSE$CK$Q = (0.1, 0.2);
    (CK => Q) = (tplh$CK$Q, tphl$CK$Q);
    (CK => QN) = (0.3:0.35:0.4, 0.3:0.35:0.4);
    (RN => Q) = 0.2;
    (RN *> QN) = 0.2;
    $setuphold(posedge CK, D, 0.1, 0.05, notifier);
    $setup(D, posedge CK &&& RN, 0.1);
    $hold(posedge CK, D &&& RN, 0.05, notifier);
    $width(posedge CK, 0.5);
    $width(negedge CK, 0.5, 0, notifier);
    $period(posedge CK, 1.0, notifier);
    $recovery(posedge RN, posedge CK, 0.2, notifier);
    $skew(posedge CK, negedge RN, 0.1);
  endspecify
endmodule
`endcelldefine

primitive v95c_udp_dffr (q, d, ck, rn, nt);
  output q;
  reg q;
  input d, ck, rn, nt;
  initial q = 1'b0;
  table
  // d ck   rn nt : q : q+
     ?  ?    0  ? : ? : 0;
     0  r    1  ? : ? : 0;
     1  r    1  ? : ? : 1;
     ?  f    1  ? : ? : -;
     *  ?    1  ? : ? : -;
     ?  ?    p  ? : ? : -;
     ?  ?    ?  * : ? : x;
     ?  (?0) 1  ? : ? : -;
  endtable
endprimitive

module tb_v95_cell_bench;
  reg d, ck, rn;
  wire q, qn;
  integer f, i, errors;
  reg [7:0] mem [0:15];
  reg [7:0] expect_q;
  event sample;

  v95c_dffr u (q, qn, d, ck, rn);

  initial begin : main
    errors = 0;
    f = $fopen("cell_bench.txt");
    $readmemh("cell_bench.hex", mem, 4, 11);
    $monitor("%t %b %b", $time, q, qn);
    ck = 0;
    rn = 0;
    d = 0;
    #5 rn = 1;
    fork : stimulus
      repeat (10) #5 ck = ~ck;
      begin
        #3 d = 1;
        #10 d = 0;
      end
      begin
        #23 disable stimulus;
      end
    join
    force u.q_int = 1'b1;
    #1 if (q !== 1'b1) errors = errors + 1;
    release u.q_int;
    for (i = 0; i < 16; i = i + 1) begin
      expect_q = mem[i];
      $fdisplay(f | 1, "%h %b", expect_q, q);
    end
    -> sample;
    #1 $fclose(f);
    if (errors != 0) $display("%0d errors", errors);
    $finish(2);
  end

  always @(sample) $display("sampled at %0t", $realtime);

  initial begin
    $dumpfile("cell_bench.vcd");
    $dumpvars(0, tb_v95_cell_bench);
  end
endmodule

// Flat Verilog as Python hardware generators write it: every register declared with its
// reset value, combinational processes assigning a default and then overriding it in a
// case, source-location attributes on every item, and escaped names carrying '$', '.'
// and '\\'.
(* \nmigen.hierarchy = "pyg_soc" *)
(* top = 1 *)
(* generator = "py-hdl 0.4" *)
module pyg_soc(sys_clk, sys_rst, uart_rx, uart_tx, leds, \bus$adr , \bus$dat_w , \bus$dat_r , \bus$we , \bus$stb , \bus$ack );
  (* src = "soc/core.py:22" *)
  input wire [0:0] sys_clk;
  (* src = "soc/timer.py:135" *)
  input wire [0:0] sys_rst;
  (* src = "soc/uart.py:81" *)
  input wire [0:0] uart_rx;
  (* src = "soc/core.py:356" *)
  output reg [0:0] uart_tx;
  (* src = "soc/core.py:312" *)
  output reg [7:0] leds;
  (* src = "lib/fsm.py:26" *)
  input wire [29:0] \bus$adr ;
  (* src = "soc/core.py:57" *)
  input wire [31:0] \bus$dat_w ;
  (* src = "soc/uart.py:129" *)
  output reg [31:0] \bus$dat_r ;
  (* src = "soc/core.py:297" *)
  input wire [0:0] \bus$we ;
  (* src = "soc/uart.py:376" *)
  input wire [0:0] \bus$stb ;
  (* src = "lib/fsm.py:122" *)
  output reg [0:0] \bus$ack ;
  (* src = "soc/uart.py:391" *)
  reg [31:0] ctr0 = 32'd2;
  (* src = "lib/fsm.py:308" *)
  reg [31:0] \ctr0$next ;
  (* src = "lib/fsm.py:195" *)
  reg [3:0] \uart.tx$next  = 4'd1;
  (* src = "soc/uart.py:270" *)
  reg [3:0] \uart.tx$next$next ;
  (* src = "lib/fsm.py:56" *)
  reg [0:0] \$next\sig2  = 1'd0;
  (* src = "soc/core.py:88" *)
  reg [0:0] \$next\sig2$next ;
  (* src = "soc/uart.py:358" *)
  reg [15:0] fsm_state_3 = 16'd3;
  (* src = "soc/core.py:207" *)
  reg [15:0] \fsm_state_3$next ;
  (* src = "lib/fsm.py:315" *)
  reg [3:0] \timer.cnt$4  = 4'd3;
  (* src = "soc/timer.py:293" *)
  reg [3:0] \timer.cnt$4$next ;
  (* src = "soc/core.py:358" *)
  reg [1:0] fsm_state_5 = 2'd0;
  (* src = "soc/timer.py:338" *)
  reg [1:0] \fsm_state_5$next ;
  (* src = "soc/timer.py:67" *)
  reg [0:0] r6_ = 1'd1;
  (* src = "lib/fsm.py:90" *)
  reg [0:0] \r6_$next ;
  (* src = "lib/fsm.py:11" *)
  reg [15:0] r7_ = 16'd2;
  (* src = "soc/uart.py:269" *)
  reg [15:0] \r7_$next ;
  (* src = "soc/core.py:330" *)
  reg [7:0] fsm_state_8 = 8'd2;
  (* src = "soc/uart.py:88" *)
  reg [7:0] \fsm_state_8$next ;
  (* src = "soc/timer.py:400" *)
  reg [3:0] r9_ = 4'd1;
  (* src = "soc/core.py:316" *)
  reg [3:0] \r9_$next ;
  (* src = "soc/timer.py:260" *)
  reg [31:0] ctr10 = 32'd0;
  (* src = "soc/core.py:195" *)
  reg [31:0] \ctr10$next ;
  (* src = "soc/timer.py:132" *)
  reg [0:0] \rx.fifo\q$11  = 1'd0;
  (* src = "soc/uart.py:300" *)
  reg [0:0] \rx.fifo\q$11$next ;
  (* src = "soc/core.py:88" *)
  wire [0:0] \$1 ;
  reg \$auto$verilog_initial_trigger  = 1'h0;
  (* src = "soc/core.py:89" *)
  wire [8:0] \$3 ;
  (* src = "soc/core.py:90" *)
  wire [7:0] \$5 ;
  (* src = "lib/fsm.py:40" *)
  reg [1:0] fsm_state = 2'd0;
  reg [1:0] fsm_next_state;
  (* src = "soc/uart.py:41" *)
  reg [3:0] bitcnt = 4'd0;
  reg [3:0] \bitcnt$next ;
  (* src = "soc/uart.py:42" *)
  reg [7:0] shreg = 8'd0;
  reg [7:0] \shreg$next ;
  reg [7:0] \leds$next ;
  reg [31:0] \bus$dat_r$next ;
  reg [0:0] \bus$ack$next ;
  reg [0:0] \uart_tx$next ;
  assign \$1  = \bus$stb  & ~\bus$ack ;
  assign \$3  = shreg + 1'd1;
  assign \$5  = \$3 [7:0];
  always @(posedge sys_clk) begin
    fsm_state <= fsm_next_state;
    bitcnt <= \bitcnt$next ;
    shreg <= \shreg$next ;
    leds <= \leds$next ;
    \bus$dat_r  <= \bus$dat_r$next ;
    \bus$ack  <= \bus$ack$next ;
    uart_tx <= \uart_tx$next ;
    ctr0 <= \ctr0$next ;
    \uart.tx$next  <= \uart.tx$next$next ;
    \$next\sig2  <= \$next\sig2$next ;
    fsm_state_3 <= \fsm_state_3$next ;
    \timer.cnt$4  <= \timer.cnt$4$next ;
    fsm_state_5 <= \fsm_state_5$next ;
    r6_ <= \r6_$next ;
    r7_ <= \r7_$next ;
    fsm_state_8 <= \fsm_state_8$next ;
    r9_ <= \r9_$next ;
    ctr10 <= \ctr10$next ;
    \rx.fifo\q$11  <= \rx.fifo\q$11$next ;
    if (sys_rst) begin
      fsm_state <= 2'd0;
      bitcnt <= 4'd0;
      leds <= 8'd0;
      \bus$ack  <= 1'd0;
      uart_tx <= 1'd1;
    end
  end
  (* src = "lib/fsm.py:120" *)
  always @(*) begin
    if (\$auto$verilog_initial_trigger ) begin end
    fsm_next_state = fsm_state;
    \bitcnt$next  = bitcnt;
    \shreg$next  = shreg;
    \uart_tx$next  = uart_tx;
    (* full_case = 32'd1 *)
    casez (fsm_state)
      2'h0:
          if (\$1 ) begin
            fsm_next_state = 2'h1;
            \shreg$next  = \bus$dat_w [7:0];
            \bitcnt$next  = 4'h0;
          end
      2'h1:
          begin
            \uart_tx$next  = 1'h0;
            fsm_next_state = 2'h2;
          end
      2'h2:
          begin
            \uart_tx$next  = shreg[0];
            \shreg$next  = { 1'h0, shreg[7:1] };
            \bitcnt$next  = bitcnt + 4'h1;
            if (bitcnt == 4'h7) fsm_next_state = 2'h3;
          end
      2'h3:
          begin
            \uart_tx$next  = 1'h1;
            fsm_next_state = 2'h0;
          end
    endcase
    if (sys_rst) begin
      fsm_next_state = 2'h0;
    end
  end
  always @(*) begin
    \leds$next  = leds;
    \bus$ack$next  = 1'h0;
    \bus$dat_r$next  = 32'd0;
    casez ({ \bus$we , \$1  })
      2'b?1:
          begin
            \bus$ack$next  = 1'h1;
            casez (\bus$adr [3:0])
              4'h0: \bus$dat_r$next  = { 24'h000000, leds };
              4'h1: \bus$dat_r$next  = { 30'h00000000, fsm_state };
              4'h2: \bus$dat_r$next  = { 23'h000000, \$3  };
              default: \bus$dat_r$next  = 32'hdeadbeef;
            endcase
          end
    endcase
    if (\bus$we  && \$1  && \bus$adr [3:0] == 4'h0) \leds$next  = \bus$dat_w [7:0];
  end
  (* src = "soc/core.py:47" *)
  always @(*) begin
    \ctr0$next  = ctr0;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \ctr0$next  = ctr0 + 32'd0;
      2'd1: \ctr0$next  = ctr0 + 32'd1;
      2'd2: \ctr0$next  = ctr0 + 32'd2;
      default: \ctr0$next  = 32'd0;
    endcase
  end
  (* src = "soc/uart.py:269" *)
  always @(*) begin
    \uart.tx$next$next  = \uart.tx$next ;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \uart.tx$next$next  = \uart.tx$next  + 4'd0;
      2'd1: \uart.tx$next$next  = \uart.tx$next  + 4'd1;
      2'd2: \uart.tx$next$next  = \uart.tx$next  + 4'd2;
      default: \uart.tx$next$next  = 4'd0;
    endcase
  end
  (* src = "soc/timer.py:77" *)
  always @(*) begin
    \$next\sig2$next  = \$next\sig2 ;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \$next\sig2$next  = \$next\sig2  + 1'd0;
      2'd1: \$next\sig2$next  = \$next\sig2  + 1'd1;
      2'd2: \$next\sig2$next  = \$next\sig2  + 1'd0;
      default: \$next\sig2$next  = 1'd0;
    endcase
  end
  (* src = "soc/timer.py:45" *)
  always @(*) begin
    \fsm_state_3$next  = fsm_state_3;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \fsm_state_3$next  = fsm_state_3 + 16'd0;
      2'd1: \fsm_state_3$next  = fsm_state_3 + 16'd1;
      2'd2: \fsm_state_3$next  = fsm_state_3 + 16'd2;
      default: \fsm_state_3$next  = 16'd0;
    endcase
  end
  (* src = "soc/uart.py:199" *)
  always @(*) begin
    \timer.cnt$4$next  = \timer.cnt$4 ;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \timer.cnt$4$next  = \timer.cnt$4  + 4'd0;
      2'd1: \timer.cnt$4$next  = \timer.cnt$4  + 4'd1;
      2'd2: \timer.cnt$4$next  = \timer.cnt$4  + 4'd2;
      default: \timer.cnt$4$next  = 4'd0;
    endcase
  end
  (* src = "soc/timer.py:90" *)
  always @(*) begin
    \fsm_state_5$next  = fsm_state_5;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \fsm_state_5$next  = fsm_state_5 + 2'd0;
      2'd1: \fsm_state_5$next  = fsm_state_5 + 2'd1;
      2'd2: \fsm_state_5$next  = fsm_state_5 + 2'd2;
      default: \fsm_state_5$next  = 2'd0;
    endcase
  end
  (* src = "lib/fsm.py:288" *)
  always @(*) begin
    \r6_$next  = r6_;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \r6_$next  = r6_ + 1'd0;
      2'd1: \r6_$next  = r6_ + 1'd1;
      2'd2: \r6_$next  = r6_ + 1'd0;
      default: \r6_$next  = 1'd0;
    endcase
  end
  (* src = "soc/timer.py:323" *)
  always @(*) begin
    \r7_$next  = r7_;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \r7_$next  = r7_ + 16'd0;
      2'd1: \r7_$next  = r7_ + 16'd1;
      2'd2: \r7_$next  = r7_ + 16'd2;
      default: \r7_$next  = 16'd0;
    endcase
  end
  (* src = "soc/core.py:351" *)
  always @(*) begin
    \fsm_state_8$next  = fsm_state_8;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \fsm_state_8$next  = fsm_state_8 + 8'd0;
      2'd1: \fsm_state_8$next  = fsm_state_8 + 8'd1;
      2'd2: \fsm_state_8$next  = fsm_state_8 + 8'd2;
      default: \fsm_state_8$next  = 8'd0;
    endcase
  end
  (* src = "soc/timer.py:349" *)
  always @(*) begin
    \r9_$next  = r9_;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \r9_$next  = r9_ + 4'd0;
      2'd1: \r9_$next  = r9_ + 4'd1;
      2'd2: \r9_$next  = r9_ + 4'd2;
      default: \r9_$next  = 4'd0;
    endcase
  end
  (* src = "soc/core.py:78" *)
  always @(*) begin
    \ctr10$next  = ctr10;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \ctr10$next  = ctr10 + 32'd0;
      2'd1: \ctr10$next  = ctr10 + 32'd1;
      2'd2: \ctr10$next  = ctr10 + 32'd2;
      default: \ctr10$next  = 32'd0;
    endcase
  end
  (* src = "soc/timer.py:69" *)
  always @(*) begin
    \rx.fifo\q$11$next  = \rx.fifo\q$11 ;
    (* parallel_case *)
    case (shreg[1:0])
      2'd0: \rx.fifo\q$11$next  = \rx.fifo\q$11  + 1'd0;
      2'd1: \rx.fifo\q$11$next  = \rx.fifo\q$11  + 1'd1;
      2'd2: \rx.fifo\q$11$next  = \rx.fifo\q$11  + 1'd0;
      default: \rx.fifo\q$11$next  = 1'd0;
    endcase
  end
endmodule

(* \nmigen.hierarchy = "pyg_soc.rom" *)
module \pyg_soc.rom (clk, addr, data);
  (* src = "soc/rom.py:3" *) input clk;
  (* src = "soc/rom.py:4" *) input [4:0] addr;
  (* src = "soc/rom.py:5" *) output [31:0] data;
  reg [31:0] \mem$storage [0:31];
  initial begin
    \mem$storage [0] = 32'd3785653776;
    \mem$storage [1] = 32'd106456634;
    \mem$storage [2] = 32'd3997823785;
    \mem$storage [3] = 32'd3482141802;
    \mem$storage [4] = 32'd1145921803;
    \mem$storage [5] = 32'd464267175;
    \mem$storage [6] = 32'd3745927824;
    \mem$storage [7] = 32'd3687629943;
    \mem$storage [8] = 32'd955345537;
    \mem$storage [9] = 32'd1976987348;
    \mem$storage [10] = 32'd977515194;
    \mem$storage [11] = 32'd829486135;
    \mem$storage [12] = 32'd1409874348;
    \mem$storage [13] = 32'd3712367625;
    \mem$storage [14] = 32'd1198832728;
    \mem$storage [15] = 32'd2303029031;
    \mem$storage [16] = 32'd4033992825;
    \mem$storage [17] = 32'd4167838882;
    \mem$storage [18] = 32'd1140169349;
    \mem$storage [19] = 32'd1866437132;
    \mem$storage [20] = 32'd1347233823;
    \mem$storage [21] = 32'd2196545325;
    \mem$storage [22] = 32'd2476426797;
    \mem$storage [23] = 32'd1094024844;
    \mem$storage [24] = 32'd3044209616;
    \mem$storage [25] = 32'd2880327491;
    \mem$storage [26] = 32'd1564319318;
    \mem$storage [27] = 32'd3642197907;
    \mem$storage [28] = 32'd1754034197;
    \mem$storage [29] = 32'd546696950;
    \mem$storage [30] = 32'd4038831207;
    \mem$storage [31] = 32'd3877520294;
  end
  reg [4:0] \addr$q  = 5'h00;
  always @(posedge clk) \addr$q  <= addr;
  assign data = \mem$storage [\addr$q ];
endmodule

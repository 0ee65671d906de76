// mode: sv2005
// SystemVerilog-2005 forms: typedefs and enums, packed structs, interfaces with
// modports, always_ff and always_comb, unique case, do-while, and a program with a
// clocking block.
interface s5r_if (input bit clk);
  logic [3:0] d;
  modport m (input clk, output d);
endinterface
module s5r_top (s5r_if.m p);
  typedef enum logic [1:0] {IDLE, RUN, DONE} st_t;
  typedef struct packed { logic a; logic [2:0] b; } pk_t;
  st_t st;
  pk_t pk;
  int n;
  always_ff @(posedge p.clk) begin
    unique case (st)
      IDLE: st <= RUN;
      RUN: st <= DONE;
      default: st <= IDLE;
    endcase
    p.d <= pk;
  end
  always_comb pk = '{1'b1, 3'd2};
  initial do n++; while (n < 3);
endmodule
program s5r_prog (input bit clk);
  default clocking cb @(posedge clk);
    default input #1step output #2;
  endclocking
  initial ##2 $display("done");
endprogram

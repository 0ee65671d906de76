// Enums compared with literals and other enums' members in case items, inside and ==;
// enum arithmetic results assigned back with casts.
typedef enum logic [1:0] {ZS_IDLE, ZS_RUN, ZS_STOP} zs_st_t;
typedef enum logic [1:0] {ZS_R0 = 2'd0, ZS_R1, ZS_R2} zs_rk_t;

module zs_ec_top (input logic clk, output logic busy);
  zs_st_t st, nx;
  zs_rk_t rk;
  int code;
  always_comb begin
    nx = st;
    case (st)
      ZS_IDLE: nx = ZS_RUN;
      ZS_R1, 2'd2: nx = ZS_STOP;   // another enum's member and a literal
      default: nx = zs_st_t'(st + 1);
    endcase
    unique case (rk)
      ZS_R0, ZS_R1: code = 1;
      2: code = 2;
      default: code = 0;
    endcase
    busy = (st == ZS_RUN) || (st inside {ZS_STOP, 2'b11}) || (rk == ZS_R2) || st == 1;
    if (st inside {[ZS_IDLE:ZS_RUN]} && rk != 0) code++;
  end
  always_ff @(posedge clk) begin
    st <= nx;
    rk <= zs_rk_t'(rk + 1'b1);
    rk <= rk.next();
    st <= zs_st_t'(int'(st) ^ 1);
  end
endmodule

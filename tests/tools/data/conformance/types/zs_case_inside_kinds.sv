// case inside over enums, packed structs and integers with ranges, wildcards and enum
// members of another type; unique0 and priority forms; casez on struct members.
typedef enum logic [2:0] {ZS_CI_A, ZS_CI_B, ZS_CI_C, ZS_CI_D} zs_ci_t;
typedef enum logic [2:0] {ZS_CJ_X = 3'd2, ZS_CJ_Y} zs_cj_t;
typedef struct packed { logic [2:0] op; logic [4:0] arg; } zs_ci_ins_t;

module zs_ci_top (input zs_ci_t st, input zs_ci_ins_t ins, output logic [1:0] cls);
  localparam logic [2:0] TOP = 3'd7;
  always_comb begin
    cls = 0;
    case (st) inside
      ZS_CI_A, [ZS_CI_B:ZS_CI_C]: cls = 1;
      ZS_CJ_Y, 3'b1??: cls = 2;
      default: cls = 3;
    endcase
    unique0 case (ins) inside
      [8'h00:8'h1f]: cls[0] = 1;
      {3'd1, 5'b?????}: cls[1] = 1;
    endcase
    priority casez (ins.op)
      3'b1??: cls = 2'(ins.arg);
      TOP - 1, 3'b0?1: cls = 0;
      default: ;
    endcase
    if (ins inside {zs_ci_ins_t'{3'd2, 5'd0}, 8'hff}) cls = 3;
  end
endmodule

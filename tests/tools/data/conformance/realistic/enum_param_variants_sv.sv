// A core configured by enum-typed parameters whose defaults come from a package: generate
// chains compare them with ==, inside and case, a struct-typed reset constant mixes default
// and member keys, variants are instantiated with wildcard connections plus overrides, and an
// elaboration-time $error guards an impossible setting.
package epv_pkg;
  typedef enum integer { MulNone = 0, MulSlow = 1, MulFast = 2, MulSingleCycle = 3 } mul_e;
  typedef enum logic [1:0] { RfFlops = 0, RfFpga = 1, RfLatch = 2 } regfile_e;
  localparam int unsigned MAX_REGIONS = 16;
  typedef struct packed {
    logic        valid;
    logic        err;
    logic [31:0] addr;
  } fetch_t;
  localparam fetch_t FETCH_RST = '{default: '0, err: 1'b1};
endpackage

module epv_core import epv_pkg::*; #(
  parameter bit          SmallRf    = 1'b0,
  parameter mul_e        Mul        = MulFast,
  parameter regfile_e    RegFile    = RfFlops,
  parameter int unsigned NumRegions = 4,
  parameter logic [31:0] HaltAddr   = 32'h1A11_0800
) (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic [31:0] a,
  input  logic [31:0] b,
  input  logic [4:0]  ra,
  input  logic        we,
  output logic [31:0] p,
  output logic [31:0] rd,
  output fetch_t      f
);
  localparam int unsigned NUM_REGS = SmallRf ? 16 : 32;

  if (Mul == MulNone) begin : gen_no_mul
    assign p = '0;
  end else if (Mul inside {MulSlow}) begin : gen_slow_mul
    logic [31:0] acc;
    logic [4:0]  step;
    always_ff @(posedge clk_i or negedge rst_ni)
      if (!rst_ni) begin
        acc  <= '0;
        step <= '0;
      end else begin
        acc  <= b[step] ? acc + (a << step) : acc;
        step <= step + 1'b1;
      end
    assign p = acc;
  end else begin : gen_fast_mul
    logic signed [63:0] prod;
    assign prod = $signed({a[31], a}) * $signed({b[31], b});
    assign p = prod[31:0];
  end

  case (RegFile)
    RfFlops: begin : gen_rf_flops
      logic [31:0] rf [NUM_REGS];
      always_ff @(posedge clk_i) if (we) rf[ra[$clog2(NUM_REGS)-1:0]] <= a;
      assign rd = rf[ra[$clog2(NUM_REGS)-1:0]];
    end
    RfFpga, RfLatch: begin : gen_rf_other
      logic [31:0] rf [NUM_REGS];
      always_latch if (we && !clk_i) rf[ra[$clog2(NUM_REGS)-1:0]] = a;
      assign rd = rf[ra[$clog2(NUM_REGS)-1:0]];
    end
    default: begin : gen_rf_none
      assign rd = '0;
    end
  endcase

  always_ff @(posedge clk_i or negedge rst_ni)
    if (!rst_ni) f <= FETCH_RST;
    else f <= '{valid: 1'b1, err: 1'b0, addr: HaltAddr};

  if (NumRegions > MAX_REGIONS) begin : gen_bad_regions
    $error("%0d protection regions exceed the %0d supported", NumRegions, MAX_REGIONS);
  end
endmodule

module epv_top (
  input  logic        clk_i,
  input  logic        rst_ni,
  input  logic [31:0] a,
  input  logic [31:0] b,
  input  logic [4:0]  ra,
  input  logic        we,
  output logic [31:0] p1,
  output logic [31:0] p2,
  output logic [31:0] p3,
  output logic [31:0] rd1,
  output logic [31:0] rd2,
  output logic [31:0] rd3
);
  import epv_pkg::*;
  fetch_t f1, f2, f3;
  epv_core #(.Mul(MulSingleCycle), .RegFile(RfLatch)) u_fast (.*, .p(p1), .rd(rd1), .f(f1));
  epv_core #(.Mul(MulNone), .SmallRf(1'b1))           u_tiny (.*, .p(p2), .rd(rd2), .f(f2));
  epv_core #(.Mul(MulSlow), .NumRegions(8))           u_slow (.*, .p(p3), .rd(rd3), .f(f3));
endmodule

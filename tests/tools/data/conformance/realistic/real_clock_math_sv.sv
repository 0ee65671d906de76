// Clock and timing blocks sized from real-valued parameters: frequencies in MHz turned into
// cycle counts with $rtoi/$ceil/$floor, widths from $clog2 of those counts, a baud-rate
// accumulator whose increment is computed in real arithmetic, and bit conversions between
// reals and vectors for a calibration table.
package rcm_clk_pkg;
  localparam real SYS_MHZ = 156.25;
  localparam real SYS_PERIOD_NS = 1000.0 / SYS_MHZ;

  function automatic int unsigned cycles_for_ns(input real ns, input real mhz = SYS_MHZ);
    return $rtoi($ceil(ns * mhz / 1000.0));
  endfunction

  function automatic int unsigned width_for(input longint unsigned max_value);
    return (max_value < 2) ? 1 : $clog2(max_value + 1);
  endfunction

  localparam int unsigned US_CYCLES = cycles_for_ns(1000.0);
  localparam int unsigned MS_CYCLES = US_CYCLES * 1000;
  localparam int unsigned MS_BITS   = width_for(MS_CYCLES);
endpackage

// A debouncer whose settle time is given in microseconds.
module rcm_debounce #(
  parameter real          SETTLE_US = 2.5,
  parameter int unsigned  CYCLES    = $rtoi($ceil(SETTLE_US * rcm_clk_pkg::US_CYCLES)),
  localparam int unsigned CW        = rcm_clk_pkg::width_for(CYCLES)
) (
  input  logic clk,
  input  logic rst_n,
  input  logic raw,
  output logic clean
);
  logic [CW-1:0] cnt;
  logic [1:0]    sync;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      sync  <= '0;
      cnt   <= '0;
      clean <= 1'b0;
    end else begin
      sync <= {sync[0], raw};
      if (sync[1] == clean) cnt <= '0;
      else if (cnt == CW'(CYCLES - 1)) begin
        clean <= sync[1];
        cnt   <= '0;
      end else cnt <= cnt + 1'b1;
    end
  end
endmodule

// A fractional baud generator: the phase increment is 2^ACC_W * baud * oversample / f_clk.
module rcm_baud_gen #(
  parameter real          CLK_MHZ    = rcm_clk_pkg::SYS_MHZ,
  parameter int unsigned  BAUD       = 115200,
  parameter int unsigned  OVERSAMPLE = 16,
  parameter int unsigned  ACC_W      = 24
) (
  input  logic clk,
  input  logic rst_n,
  output logic tick
);
  localparam real    RATIO = real'(BAUD) * real'(OVERSAMPLE) / (CLK_MHZ * 1.0e6);
  localparam longint INC   = longint'($floor(RATIO * (2.0 ** ACC_W) + 0.5));
  localparam real    ERR_PPM = ((real'(INC) / (2.0 ** ACC_W)) / RATIO - 1.0) * 1.0e6;

  logic [ACC_W:0] acc;

  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) acc <= '0;
    else acc <= {1'b0, acc[ACC_W-1:0]} + (ACC_W+1)'(INC);

  assign tick = acc[ACC_W];

  initial begin
    if (INC == 0 || INC >= (64'd1 << ACC_W)) $fatal(1, "baud increment %0d out of range", INC);
    if (ERR_PPM > 500.0 || ERR_PPM < -500.0) $warning("baud error %f ppm", ERR_PPM);
  end
endmodule

// A millisecond heartbeat and a real-valued calibration table stored as bit patterns.
module rcm_heartbeat #(
  parameter int unsigned PERIOD_MS = 250
) (
  input  logic                         clk,
  input  logic                         rst_n,
  output logic                         beat,
  output logic [rcm_clk_pkg::MS_BITS-1:0] ms_phase,
  input  logic [1:0]                   cal_sel,
  output logic [63:0]                  cal_bits
);
  import rcm_clk_pkg::*;

  localparam int unsigned MS_W = width_for(PERIOD_MS);
  localparam real    GAINS [4] = '{1.0, 0.975, 1.0125, 0.5};
  localparam logic [63:0] GAIN_BITS [4] = '{
    $realtobits(GAINS[0]), $realtobits(GAINS[1]), $realtobits(GAINS[2]), $realtobits(GAINS[3])
  };
  localparam shortreal TRIM = 0.25;
  localparam logic [31:0] TRIM_BITS = $shortrealtobits(TRIM);

  logic [MS_W-1:0] ms_count;

  always_ff @(posedge clk or negedge rst_n) begin
    if (!rst_n) begin
      ms_phase <= '0;
      ms_count <= '0;
      beat     <= 1'b0;
    end else begin
      beat <= 1'b0;
      if (ms_phase == MS_BITS'(MS_CYCLES - 1)) begin
        ms_phase <= '0;
        if (ms_count == MS_W'(PERIOD_MS - 1)) begin
          ms_count <= '0;
          beat     <= 1'b1;
        end else ms_count <= ms_count + 1'b1;
      end else ms_phase <= ms_phase + 1'b1;
    end
  end

  assign cal_bits = GAIN_BITS[cal_sel] ^ {32'h0, TRIM_BITS};

  initial begin
    real back;
    back = $bitstoreal(GAIN_BITS[1]);
    if (back != GAINS[1]) $error("real bits do not round trip");
    $display("period %f ns, %0d cycles per us, %0d bits per ms", SYS_PERIOD_NS, US_CYCLES, MS_BITS);
    $display("ln2 %f, sqrt2 %f, pow %f", $ln(2.0), $sqrt(2.0), $pow(10.0, 0.5));
  end
endmodule

module rcm_top (
  input  logic clk,
  input  logic rst_n,
  input  logic [3:0] keys,
  output logic [3:0] keys_clean,
  output logic uart_tick,
  output logic beat
);
  for (genvar k = 0; k < 4; k++) begin : g_key
    rcm_debounce #(.SETTLE_US(1.5 + 0.5 * k)) u_db (.clk, .rst_n, .raw(keys[k]), .clean(keys_clean[k]));
  end
  rcm_baud_gen #(.BAUD(921600)) u_baud (.clk, .rst_n, .tick(uart_tick));
  logic [63:0] cal;
  logic [rcm_clk_pkg::MS_BITS-1:0] phase;
  rcm_heartbeat u_hb (.clk, .rst_n, .beat, .ms_phase(phase), .cal_sel(keys_clean[1:0]), .cal_bits(cal));
endmodule

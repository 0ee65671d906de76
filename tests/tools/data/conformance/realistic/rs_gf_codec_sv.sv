// A Reed-Solomon RS(255,239) encoder and syndrome calculator over GF(2^8): field
// multiplication as a function looping over bits with the field polynomial, the generator
// polynomial's coefficients computed at elaboration by an automatic constant function into a
// localparam array, an LFSR-form encoder with parity registers in an unpacked array, and
// syndromes accumulated per root in a generate loop using powers of alpha from a table.
package rsgf_pkg;
    typedef logic [7:0] gf_t;

    localparam int unsigned N       = 255;
    localparam int unsigned K       = 239;
    localparam int unsigned NPARITY = N - K;
    localparam logic [8:0]  PRIM    = 9'h11D;

    function automatic gf_t gf_mul(gf_t a, gf_t b);
        logic [8:0] acc = '0;
        logic [8:0] x   = {1'b0, a};
        for (int i = 0; i < 8; i++) begin
            if (b[i]) acc ^= x;
            x = x << 1;
            if (x[8]) x ^= PRIM;
        end
        return acc[7:0];
    endfunction

    function automatic gf_t gf_pow_alpha(int unsigned e);
        gf_t r = 8'h01;
        repeat (e % 255) r = gf_mul(r, 8'h02);
        return r;
    endfunction

    typedef gf_t poly_t [NPARITY+1];

    // g(x) = (x - a^0)(x - a^1)...(x - a^(NPARITY-1)), lowest coefficient first.
    function automatic poly_t generator();
        poly_t g = '{default: 8'h00};
        g[0] = 8'h01;
        for (int unsigned r = 0; r < NPARITY; r++) begin
            automatic gf_t root = gf_pow_alpha(r);
            for (int j = NPARITY; j > 0; j--)
                g[j] = g[j-1] ^ gf_mul(g[j], root);
            g[0] = gf_mul(g[0], root);
        end
        return g;
    endfunction
endpackage

module rsg_encoder
    import rsgf_pkg::*;
(
    input  logic clk,
    input  logic rst_n,
    input  logic in_valid,
    input  gf_t  in_sym,
    input  logic in_first,
    output logic out_valid,
    output gf_t  out_sym,
    output logic out_parity
);
    localparam poly_t G = generator();

    gf_t                          parity [NPARITY];
    logic [$clog2(N+1)-1:0]       count;
    logic                         flushing;
    gf_t                          feedback;

    assign feedback = (in_first ? 8'h00 : parity[NPARITY-1]) ^ in_sym;

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            parity     <= '{default: '0};
            count      <= '0;
            flushing   <= 1'b0;
            out_valid  <= 1'b0;
            out_sym    <= '0;
            out_parity <= 1'b0;
        end else begin
            out_valid <= 1'b0;
            if (in_valid && !flushing) begin
                // Shift the parity register with the feedback times each generator coefficient.
                for (int i = NPARITY - 1; i > 0; i--)
                    parity[i] <= (in_first ? 8'h00 : parity[i-1]) ^ gf_mul(feedback, G[i]);
                parity[0]  <= gf_mul(feedback, G[0]);
                out_valid  <= 1'b1;
                out_sym    <= in_sym;
                out_parity <= 1'b0;
                count      <= in_first ? 1 : count + 1'b1;
                if (count == K - 1) flushing <= 1'b1;
            end else if (flushing) begin
                out_valid  <= 1'b1;
                out_sym    <= parity[NPARITY-1];
                out_parity <= 1'b1;
                for (int i = NPARITY - 1; i > 0; i--) parity[i] <= parity[i-1];
                parity[0]  <= '0;
                count      <= count + 1'b1;
                if (count == N - 1) begin
                    flushing <= 1'b0;
                    count    <= '0;
                end
            end
        end
    end
endmodule

module rsg_syndromes
    import rsgf_pkg::*;
(
    input  logic clk,
    input  logic rst_n,
    input  logic in_valid,
    input  logic in_first,
    input  logic in_last,
    input  gf_t  in_sym,
    output logic done,
    output gf_t  syndrome [NPARITY],
    output logic clean
);
    gf_t acc [NPARITY];

    for (genvar r = 0; r < NPARITY; r++) begin : g_root
        localparam gf_t ROOT = gf_pow_alpha(r);
        // Horner's rule: S_r = (...((c_n-1) a^r + c_n-2) a^r + ...) + c_0.
        always_ff @(posedge clk or negedge rst_n) begin
            if (!rst_n)        acc[r] <= '0;
            else if (in_valid) acc[r] <= gf_mul(in_first ? 8'h00 : acc[r], ROOT) ^ in_sym;
        end
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) done <= 1'b0;
        else        done <= in_valid && in_last;
    end

    assign syndrome = acc;

    always_comb begin
        clean = 1'b1;
        foreach (acc[r]) if (acc[r] != '0) clean = 1'b0;
    end
endmodule

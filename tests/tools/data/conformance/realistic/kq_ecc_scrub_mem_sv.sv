// A memory wrapped with a single-error-correcting, double-error-detecting code whose check
// bits are computed by loops over the code positions, a background scrubber that walks the
// array between requests and writes corrected words back, and an error log of the last
// addresses that failed.

module kq_ecc_scrub_mem #(
    parameter int unsigned DataBits = 32,
    parameter int unsigned Depth = 256,
    parameter int unsigned LogEntries = 4,
    parameter int unsigned ScrubInterval = 64
) (
    input  logic                     clk_i,
    input  logic                     rst_ni,
    input  logic                     req_i,
    input  logic                     we_i,
    input  logic [$clog2(Depth)-1:0] addr_i,
    input  logic [DataBits-1:0]      wdata_i,
    output logic                     gnt_o,
    output logic                     rvalid_o,
    output logic [DataBits-1:0]      rdata_o,
    output logic                     err_corr_o,
    output logic                     err_uncorr_o,
    output logic [$clog2(Depth)-1:0] log_addr_o [LogEntries],
    output logic [LogEntries-1:0]    log_valid_o
);
    // check bits: enough that 2**P >= DataBits + P + 1, plus the overall parity
    function automatic int unsigned check_bits(int unsigned k);
        int unsigned p = 0;
        while ((1 << p) < k + p + 1) p++;
        return p;
    endfunction

    localparam int unsigned P = check_bits(DataBits);
    localparam int unsigned N = DataBits + P;     // Hamming positions 1..N
    localparam int unsigned CodeBits = N + 1;     // and the overall parity
    localparam int unsigned AddrBits = $clog2(Depth);

    typedef logic [CodeBits-1:0] code_t;
    typedef logic [DataBits-1:0] data_t;

    // Data bit i sits at the i-th position that is not a power of two.
    function automatic code_t encode(data_t d);
        code_t c;
        int unsigned di;
        c = '0;
        di = 0;
        for (int unsigned pos = 1; pos <= N; pos++) begin
            if ((pos & (pos - 1)) != 0) begin
                c[pos] = d[di];
                di++;
            end
        end
        for (int unsigned j = 0; j < P; j++) begin
            logic par;
            par = 1'b0;
            for (int unsigned pos = 1; pos <= N; pos++)
                if (pos[j]) par ^= c[pos];
            c[1 << j] = par;
        end
        c[0] = ^c[N:1];
        return c;
    endfunction

    function automatic logic [P-1:0] syndrome(code_t c);
        logic [P-1:0] s;
        s = '0;
        for (int unsigned j = 0; j < P; j++)
            for (int unsigned pos = 1; pos <= N; pos++)
                if (pos[j]) s[j] ^= c[pos];
        return s;
    endfunction

    function automatic data_t extract(code_t c);
        data_t d;
        int unsigned di;
        di = 0;
        d = '0;
        for (int unsigned pos = 1; pos <= N; pos++) begin
            if ((pos & (pos - 1)) != 0) begin
                d[di] = c[pos];
                di++;
            end
        end
        return d;
    endfunction

    code_t mem [Depth];

    typedef enum logic [1:0] {Idle, Read, Fix} phase_e;
    phase_e phase_q;
    logic from_scrub_q;
    logic [AddrBits-1:0] addr_q, scrub_addr_q;
    logic [$clog2(ScrubInterval)-1:0] scrub_timer_q;
    code_t raw_q;

    wire scrub_due = scrub_timer_q == '0;
    assign gnt_o = phase_q == Idle && req_i;

    // decode of the word read last
    logic [P-1:0] synd;
    logic overall;
    code_t fixed;
    always_comb begin
        synd = syndrome(raw_q);
        overall = ^raw_q;
        fixed = raw_q;
        if (synd != '0 && overall) fixed[synd] = ~raw_q[synd];
        else if (synd == '0 && overall) fixed[0] = ~raw_q[0];
    end
    wire single = overall;
    wire double = !overall && synd != '0;

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            phase_q <= Idle;
            from_scrub_q <= 1'b0;
            addr_q <= '0;
            scrub_addr_q <= '0;
            scrub_timer_q <= '1;
            raw_q <= '0;
            rvalid_o <= 1'b0;
            rdata_o <= '0;
            err_corr_o <= 1'b0;
            err_uncorr_o <= 1'b0;
            log_valid_o <= '0;
            foreach (log_addr_o[i]) log_addr_o[i] <= '0;
        end else begin
            rvalid_o <= 1'b0;
            err_corr_o <= 1'b0;
            err_uncorr_o <= 1'b0;
            if (!scrub_due) scrub_timer_q <= scrub_timer_q - 1'b1;
            unique case (phase_q)
                Idle: begin
                    if (req_i && we_i) begin
                        mem[addr_i] <= encode(wdata_i);
                    end else if (req_i) begin
                        raw_q <= mem[addr_i];
                        addr_q <= addr_i;
                        from_scrub_q <= 1'b0;
                        phase_q <= Read;
                    end else if (scrub_due) begin
                        raw_q <= mem[scrub_addr_q];
                        addr_q <= scrub_addr_q;
                        from_scrub_q <= 1'b1;
                        scrub_addr_q <= scrub_addr_q + 1'b1;
                        scrub_timer_q <= '1;
                        phase_q <= Read;
                    end
                end
                Read: begin
                    if (!from_scrub_q) begin
                        rvalid_o <= 1'b1;
                        rdata_o <= extract(fixed);
                        err_corr_o <= single;
                        err_uncorr_o <= double;
                    end
                    if (single || double) begin
                        log_addr_o <= {log_addr_o[1:LogEntries-1], addr_q};
                        log_valid_o <= {log_valid_o[LogEntries-2:0], 1'b1};
                    end
                    phase_q <= single ? Fix : Idle;
                end
                Fix: begin
                    mem[addr_q] <= fixed;
                    phase_q <= Idle;
                end
                default: phase_q <= Idle;
            endcase
        end
    end

    // a word written is read back clean
    always_comb assert final (!(phase_q == Read && from_scrub_q && double && raw_q == encode(extract(raw_q))));
endmodule

// A sequencer whose state type is one large enum of a 7-bit base type with explicit and
// implicit values, walked with the enum methods, named in messages, grouped by value ranges
// with inside, counted with $bits and iterated over in a loop from first() to last().
package seqx_pkg;
    typedef enum logic [6:0] {
        SReset = 7'd0,
        SBootRom,
        SBootWait,
        SClearMem,
        SClearWait,
        SLoadCfg,
        SCfgWait,
        SCfgCheck,
        SIdle = 7'd16,
        SFetchHdr,
        SHdrWait,
        SHdrCheck,
        SFetchBody,
        SBodyWait,
        SBodyLast,
        SCrc0,
        SCrc1,
        SCrcCheck,
        SDispatch,
        SExecRead = 7'd32,
        SExecReadWait,
        SExecWrite,
        SExecWriteWait,
        SExecRmw0,
        SExecRmw1,
        SExecRmw2,
        SExecFlush,
        SExecFlushWait,
        SExecFence,
        SIrqEnter = 7'd48,
        SIrqSave0,
        SIrqSave1,
        SIrqVector,
        SIrqWait,
        SIrqReturn,
        SDmaSetup = 7'd64,
        SDmaRun,
        SDmaPause,
        SDmaDone,
        SErrParity = 7'd80,
        SErrTimeout,
        SErrProtocol,
        SErrReport,
        SErrWait,
        SPowerDown0 = 7'd96,
        SPowerDown1,
        SSleep,
        SWake0,
        SWake1,
        SHalt = 7'd127
    } state_e;

    localparam int unsigned StateBits = $bits(state_e);

    function automatic bit is_error(state_e s);
        return s inside {[SErrParity:SErrWait]};
    endfunction

    function automatic bit is_exec(state_e s);
        return s inside {[SExecRead:SExecFence]};
    endfunction

    // The number of states of the type, by walking it.
    function automatic int unsigned state_count();
        state_e s = s.first();
        int unsigned n = 1;
        while (s != s.last()) begin
            s = s.next();
            n++;
        end
        return n;
    endfunction
endpackage

module seqx_sequencer
    import seqx_pkg::*;
(
    input  logic             clk_i,
    input  logic             rst_ni,
    input  logic             start_i,
    input  logic             ack_i,
    input  logic             last_i,
    input  logic             crc_ok_i,
    input  logic             irq_i,
    input  logic             err_i,
    input  logic             sleep_i,
    input  logic [1:0]       kind_i,
    output state_e           state_o,
    output logic [StateBits-1:0] state_bits_o,
    output logic             busy_o,
    output logic             error_o,
    output logic [7:0]       visits_o
);
    state_e state_q, state_d, return_q;
    logic [7:0] timer_q;
    logic [7:0] visits_q;

    always_comb begin
        state_d = state_q;
        unique case (state_q)
            SReset: state_d = SBootRom;
            SBootRom, SClearMem, SLoadCfg: state_d = state_q.next();
            SBootWait, SClearWait, SCfgWait: if (ack_i) state_d = state_q.next();
            SCfgCheck: state_d = crc_ok_i ? SIdle : SErrProtocol;
            SIdle: begin
                if (sleep_i) state_d = SPowerDown0;
                else if (irq_i) state_d = SIrqEnter;
                else if (start_i) state_d = SFetchHdr;
            end
            SFetchHdr, SFetchBody: state_d = state_q.next();
            SHdrWait: if (ack_i) state_d = SHdrCheck;
            SHdrCheck: state_d = err_i ? SErrParity : SFetchBody;
            SBodyWait: if (ack_i) state_d = last_i ? SBodyLast : SFetchBody;
            SBodyLast, SCrc0, SCrc1: state_d = state_q.next();
            SCrcCheck: state_d = crc_ok_i ? SDispatch : SErrProtocol;
            SDispatch: begin
                case (kind_i)
                    2'd0: state_d = SExecRead;
                    2'd1: state_d = SExecWrite;
                    2'd2: state_d = SExecRmw0;
                    default: state_d = SDmaSetup;
                endcase
            end
            SExecRead, SExecWrite, SExecFlush: state_d = state_q.next();
            SExecReadWait, SExecWriteWait, SExecFlushWait: if (ack_i) state_d = SExecFence;
            SExecRmw0, SExecRmw1: state_d = state_q.next(1);
            SExecRmw2: state_d = SExecFlush;
            SExecFence: state_d = SIdle;
            SIrqEnter, SIrqSave0, SIrqSave1, SIrqVector: state_d = state_q.next();
            SIrqWait: if (ack_i) state_d = SIrqReturn;
            SIrqReturn: state_d = return_q;
            SDmaSetup: state_d = SDmaRun;
            SDmaRun: if (err_i) state_d = SDmaPause; else if (last_i) state_d = SDmaDone;
            SDmaPause: if (ack_i) state_d = SDmaRun;
            SDmaDone: state_d = SIdle;
            SErrParity, SErrTimeout, SErrProtocol: state_d = SErrReport;
            SErrReport: state_d = SErrWait;
            SErrWait: if (ack_i) state_d = SIdle;
            SPowerDown0: state_d = SPowerDown1;
            SPowerDown1: state_d = SSleep;
            SSleep: if (!sleep_i || irq_i) state_d = SWake0;
            SWake0: state_d = SWake1;
            SWake1: state_d = SIdle;
            SHalt: state_d = SHalt;
            default: state_d = SHalt;
        endcase
        if (timer_q == 8'hff && !is_error(state_q) && state_q != SSleep) state_d = SErrTimeout;
    end

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            state_q <= SReset;
            return_q <= SIdle;
            timer_q <= '0;
            visits_q <= '0;
        end else begin
            state_q <= state_d;
            if (state_d == SIrqEnter) return_q <= state_q;
            timer_q <= (state_d != state_q) ? '0 : timer_q + 8'd1;
            if (is_exec(state_d) && !is_exec(state_q)) visits_q <= visits_q + 8'd1;
        end
    end

    assign state_o = state_q;
    assign state_bits_o = state_q;
    assign busy_o = state_q != SIdle && state_q != SSleep;
    assign error_o = is_error(state_q);
    assign visits_o = visits_q;

`ifndef SYNTHESIS
    initial begin
        if (state_count() != 50) $error("state type has %0d states", state_count());
    end
    always_ff @(posedge clk_i)
        if (rst_ni && state_d != state_q)
            $display("%t: %s -> %s (%0d states from %s to %s)", $time, state_q.name(), state_d.name(),
                     state_q.num(), state_q.first().name(), state_q.last().name());
`endif
endmodule

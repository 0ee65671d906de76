// The timescale halves are checked as timeunit literals are.
`timescale 2.5ns/1ps
module m; endmodule

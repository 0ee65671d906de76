// The register list, expanded once per use: the includer defines HM_REG(name, offset, reset)
// before including it. No guard on purpose.
`HM_REG(ctrl,   4'h0, 16'h0001)
`HM_REG(status, 4'h4, 16'h0000)
`HM_REG(mask,   4'h8, 16'hffff)
`HM_REG(count,  4'hc, 16'h0000)
`undef HM_REG

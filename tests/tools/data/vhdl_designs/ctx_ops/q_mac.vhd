context work.core_ctx;
use work.q_pkg.all;

entity q_mac is
    generic (TAPS : positive := 4; GAIN : integer := 2);
    port (
        clk    : in  std_ulogic;
        x      : in  signed(15 downto 0);
        sel    : in  std_ulogic_vector(3 downto 0);
        y      : out signed(15 downto 0);
        flags  : out std_ulogic_vector(3 downto 0)
    );
end entity;

architecture rtl of q_mac is
    type q_array_t is array (0 to TAPS - 1) of q_t;
    signal taps_r : q_array_t := (others => Q_ZERO);
    signal acc    : q_t;
begin
    process (clk)
        variable sum : q_t;
    begin
        if rising_edge(clk) then
            taps_r <= q_t'(value => x, sat => '0') & taps_r(0 to TAPS - 2);
            sum := Q_ZERO;
            for i in taps_r'range loop
                sum := sum + taps_r(i) * to_q(GAIN);
            end loop;
            acc <= sum;
            assert not (sum = Q_ZERO and sum.sat = '1')
                report "q_mac: saturated at zero after " & to_string(TAPS) & " taps, sel " & to_hstring(sel)
                severity warning;
        end if;
    end process;

    y <= acc.value;
    flags(0) <= acc.sat;
    flags(1) <= and sel;
    flags(2) <= xor std_ulogic_vector(acc.value);
    flags(3) <= sel ?= "1-0-";
end architecture;

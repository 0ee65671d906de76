library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity stream_chain is
    generic (
        STAGES : positive := 3;
        FIRST_MODE : natural := 1
    );
    port (
        clk      : in  std_ulogic;
        in_data  : in  std_ulogic_vector(31 downto 0);
        in_valid : in  std_ulogic;
        out_s    : out stream32_t;
        busy     : out std_ulogic_vector(STAGES - 1 downto 0)
    );
end entity;

architecture rtl of stream_chain is
    signal links : stream_array_t(0 to STAGES)(data(31 downto 0), keep(3 downto 0), user(1 downto 0));
    signal first_busy : std_ulogic;
begin
    links(0).data  <= in_data;
    links(0).keep  <= (others => '1');
    links(0).user  <= "00";
    links(0).valid <= in_valid;
    links(0).last  <= '0';

    g_stages : for i in 0 to STAGES - 1 generate
        g_first : if i = 0 generate
            u : entity work.stream_stage
                generic map (MODE => FIRST_MODE)
                port map (clk => clk, s_in => links(i), s_out => links(i + 1), busy => first_busy);
            busy(i) <= first_busy;
        else generate
            u : entity work.stream_stage
                generic map (MODE => i mod 3)
                port map (clk => clk, s_in => links(i), s_out => links(i + 1), busy => busy(i));
        end generate;
    end generate;

    out_s <= links(STAGES);
end architecture;

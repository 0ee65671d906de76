library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity hdr_check is
    generic (MAX_LEN : positive := 1500);
    port (
        clk     : in  std_logic;
        hdr_in  : in  std_logic_vector(27 downto 0);
        valid   : in  std_logic;
        bad_len : out std_logic;
        kind_o  : out std_logic_vector(3 downto 0);
        pending : out natural range 0 to 16
    );
end entity;

architecture rtl of hdr_check is
    shared variable sb : scoreboard_t;
    signal hdr : hdr_t;
    alias hdr_len  : unsigned(11 downto 0) is hdr.length;
    alias hdr_tag  is hdr.tag;
    alias tag_lo   : std_logic_vector(3 downto 0) is hdr.tag(3 downto 0);
    alias raw_kind : std_logic_vector(3 downto 0) is hdr_in(27 downto 24);
    alias urgent   : std_logic is hdr.flags(3);
begin
    hdr <= to_hdr(hdr_in);
    kind_o <= raw_kind;
    bad_len <= '1' when hdr_len > MAX_LEN or (urgent = '1' and tag_lo = "0000") else '0';

    process (clk)
    begin
        if rising_edge(clk) then
            if valid = '1' then
                sb.push(to_integer(unsigned(hdr_tag)));
                assert sb.count <= 16
                    report "hdr_check: " & integer'image(sb.count) & " tags pending, tag " &
                           integer'image(to_integer(unsigned(hdr_tag)))
                    severity error;
            elsif not sb.empty then
                assert sb.pop < 256 report "hdr_check: tag out of range" severity failure;
            end if;
            pending <= sb.count;
        end if;
    end process;
end architecture;
